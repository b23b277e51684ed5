#pragma once

#include <array>
#include <optional>

#include "app/frame/default_menu.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/video/video_player.h"
#include "timemachine/clip_graph.h"
#include "timemachine/cockpit_effects.h"
#include "timemachine/year_display.h"

namespace kiro::media {
struct MTFilmJSON;
}

namespace kiro::timemachine {

/// The time machine's screen: it travels from clip to clip, by the tag buttons or by the lever (a sideways
/// drag anywhere), and plays each on the cockpit's screen or over the whole of the device's.
class ZQ_MainController : public DefaultMenu {
public:
    template <class T>
    using PerLink = std::array<Ref<T>, ZQ_ContentData::NEIGHBORS>;

    /// What each of the two views has: a tap area that is active exactly in that view, the controls over the
    /// picture, play and pause, the clip's title and the tag buttons.
    struct ViewControls {
        Ref<Object> ShowUIButton;
        Ref<CanvasGroup> UI;
        Ref<Object> PlayButton, PauseButton;
        Ref<Label> CurrentTitleLabel;
        PerLink<Button> LinkButtons;
        PerLink<Label> LinkTagLabels;
    };

    // The cockpit view.
    ViewControls Cockpit;
    /// Dims the picture behind the controls.
    Ref<Object> Abblende;
    Ref<Label> CurrentTitleLabelCockpitSolo, CurrentDescriptionLabel;
    /// The lever's three poses.
    Ref<Object> HebelVergangenheit, HebelMitte, HebelZukunft;
    Ref<Object> HilfeButton, BackButton;
    Ref<CanvasGroup> Hilfe;

    // The full-screen view.
    ViewControls ZoomedIn;
    /// Shows that the lever works here too, until the first travel.
    Ref<CanvasGroup> UIOverlay;
    Ref<Label> CurrentYearLabel, durationLabel;
    /// The progress bar.
    Ref<Panel> head;
    Ref<Animator> camAnim, SchwarzeBalken;

    // The picture.
    Ref<VideoPlayer> videoplayer;
    Ref<Image> videoContentRawImage, thumbnail;
    Ref<Animator> Display;

    // A travel's sights and sounds.
    Ref<Animator> AbblendeTimewarp;
    Ref<ParticleEmitter> TimeWarp;
    Ref<ZQ_JahresAnzeigeController> yearDisplay;
    Ref<Label> yearLabel;
    Ref<ZQ_CockpitLampen> lamps;
    Ref<ZQ_Screenshake> screenshake;
    Ref<ZQ_SoundEffects> soundEffects;
    Ref<ZQ_WolkeController> wolken;
    /// Each has one child for every era.
    Ref<Object> StadtSammlung, BaumSammlung, BaumSammlung2;
    Ref<AudioSource> backgroundAudio;

    /// To the clip behind that tag button.
    void Travel(int link);
    /// To the first clip of that year, if there is one.
    void TravelToYear(int year);

    // These rest during a drag or a travel, and while the help is open.
    void PlayVideo();
    void PauseVideo();
    void StopVideo();
    /// To the full-screen view, and back.
    void ShowTimeMachine();
    void HideTimeMachine();
    void ShowHideCockpitUI();
    void ShowZoomedInUI();
    void ShowHideZoomedInUI();

    void ShowHideHilfe(bool show);
    /// A tap on the lever: it rocks to both sides and back, as a drag would move it.
    void HintLever();
    void MyBack();
    void RestartScene() { Stage::Get().Reload(); }

    /// Null until the table has come.
    const ZQ_ContentData* CurrentClip() const { return clips.Current(); }
    /// Whole seconds as "1:15".
    static std::string convertSeconds(std::int64_t seconds);

private:
    void StartScreen() override;
    void OnFrame() override;
    /// In full screen it leads back to the cockpit.
    void OnBackKey() override { zoomedIn ? HideTimeMachine() : MyBack(); }
    bool IsTraveling() const { return travel.Running() || helpOpen; }
    bool IsResting() const { return isDragging || IsTraveling(); }

    // main_controller.cpp: from the table to a playing clip
    void FetchTable();
    Routine GetRequest(std::string url);
    void Depart(ZQ_ContentData& clip);
    Routine TravelSequence();
    void SlideToYear(int year);
    Routine AnimateYearLabel(int year, float duration);
    void ShowScenery(int year);
    void TravelToContent(ZQ_ContentData& clip);
    void InitTravelButtons(const ZQ_ContentData& clip);
    void LoadThumbnail(const ZQ_ContentData& clip);
    void FollowScreenSize();
    /// Its description if need be, and then its stream, which plays once it runs.
    void LoadStream(ZQ_ContentData& clip);
    void LoadCurrentStream();
    Routine DownloadJSON(ZQ_ContentData* clip);
    Result<> DownloadJSONComplete(ZQ_ContentData& clip, const media::MTFilmJSON& description);
    /// Logs why, and tells the child when the clip is the one on screen.
    void DownloadJSONERROR(const ZQ_ContentData& clip, const std::string& error);
    void InitVideoPlayer(const std::string& streamUrl);
    Routine WarmUp();
    void SetWarping(bool warping);
    void SetShaking(bool shaking);

    // main_controller_lever.cpp
    void FollowLever();
    void BeginDrag(Vec2 drag);
    void EndDrag(Vec2 drag);
    void TravelBackInTime(int year);
    void TravelForInTime(int year);
    void TravelByLever(Direction direction, int year);
    void CancelLeverTravel();
    void ResetIsDragging();
    void ShowLever(const Ref<Object>& pose);
    Routine RockLever();

    // main_controller_views.cpp
    /// The player's picture, whose texture is new whenever the film's size changes.
    void ShowFilm();
    void ShowProgress();
    void ShowPlayingState();
    void ShowCockpitControls(bool show);
    void HideControlsForTravel();
    void EndReached();
    Routine EndReachedSequence();
    void SetZoomedIn(bool zoomed);
    Routine HideCockpitUI(float delay);
    Routine AnimateShowHideHilfe(bool show);
    void FadeBackgroundSound(float volume);

    ClipGraph clips;
    /// Where the trip under way lands.
    ZQ_ContentData* destination = nullptr;
    std::array<ZQ_ContentData*, ZQ_ContentData::NEIGHBORS> buttonToID{};
    RoutineHandle travel, warmUp, leverHint, yearCount, thumbnailLoad, musicFade, controlsFade, helpFade;
    /// Where the press began that may become a drag, in pixels.
    std::optional<Vec2> startDrag;
    /// The clip on screen has a stream to play.
    bool hasStream = false;
    bool isDragging = false;
    bool helpOpen = false;
    bool zoomedIn = false;
    /// The screen pixels that the still on screen was decoded for, once it is there.
    std::optional<int> thumbnailPixels;
};

}  // namespace kiro::timemachine
