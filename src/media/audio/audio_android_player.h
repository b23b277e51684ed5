#pragma once

#include "app/frame/basics.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/video/stream.h"
#include "media/library/player_controls.h"

namespace kiro::media {

class AudioMTMenu;

/// The audio player's playhead. It rests until a clip has loaded.
class AudioProgressMarker : public Playhead {
public:
    static constexpr const char* NAME = "AudioProgressMarker";

    AudioProgressMarker() : Playhead(5) {}
    void Enable(bool flag) { answers = flag; }

private:
    bool Answers() const override { return answers; }

    bool answers = true;
};

/// The audio library's own player: an overlay that streams an item or plays its downloaded file, and on a
/// phone dims the screen when it is left alone.
class AudioAndroidPlayer : public PlayerControls {
public:
    Ref<Object> PlayBtn;
    Ref<Object> PauseBtn;
    Ref<Label> CurrentTimeLabel;
    /// Shows the clip's length.
    Ref<Label> TimeLeftLabel;
    Ref<Label> TitleLabel;
    Ref<Image> Thumbnail;
    Ref<AudioMTMenu> menu;
    Ref<CanvasGroup> ScreenSaver;
    Ref<Object> failureSign;
    /// Has the flag "Playing".
    Ref<Animator> listener;

    void StartAudioClip(StreamSource audio, const std::string& title, const Sprite& thumb);
    void Play();
    void Pause();
    void StopAudioClip();
    bool IsFullyShown() const { return cg->alpha >= 1; }

    float CalculatePlayedFraction() const { return source ? source->PlayedShare() : 0; }
    void CalculateMovedHead(float percentage) override;
    void JumpToFrame(double seconds);

private:
    void OnStart() override;
    void OnFrame() override;

    Routine StartAudio(StreamSource audio);
    /// Plays, or holds, from `from` seconds once enough has arrived.
    Routine OpenAudio(StreamSource audio, double from, bool play);
    /// Opens the item again where it broke off.
    void Reopen();
    bool LostTheNetwork() const;
    Routine StopSequence();
    void ShowPlaying(bool playing);
    void ShowPosition();
    void DimWhenLeftAlone();
    void EnableMarker(bool flag);
    bool HasClip() const { return source && !loading.Running() && !source->Failed(); }

    Ref<CanvasGroup> cg;
    std::optional<Stream> source;
    RoutineHandle loading;
    RoutineHandle closing;
    /// The child paused it, so a story that is opened again waits.
    bool wantsPause = false;
};

}  // namespace kiro::media
