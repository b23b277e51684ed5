#include "timemachine/main_controller.h"

#include "analytics/webtrekk_manager.h"
#include "app/navigation/hand_offs.h"
#include "app/navigation/scene_names.h"
#include "app/services/addresses.h"
#include "app/services/download_manager.h"
#include "app/services/picture_cache.h"
#include "app/services/tween.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "media/services/stream_lookup.h"
#include "timemachine/clip_table.h"

namespace kiro::timemachine {
namespace {

constexpr const char* TABLE_NAME = "zq_data.xml";
constexpr int YEARS_PER_ERA = 5;
/// The second trees begin to grow this many eras after the first.
constexpr int SECOND_TREES_LAG = 2;
constexpr int WARM_UP_FRAMES = 240;
/// As long as any text download may take before it fails with "timeout".
constexpr float TEXT_TIME_LIMIT = 10;

/// The screen pixels of the picture's longer side in the full-screen view, where the camera shows its whole
/// width, or its whole height on a screen wider than the picture.
int FullScreenPixels(const Object& picture) {
    const Vec2 screen{Screen::Get().Size()};
    return static_cast<int>(std::ceil(std::min(screen.x, screen.y * picture.size.x / picture.size.y)));
}

void ShowEra(Object& group, int era) {
    const int shown = std::clamp(era, 0, group.ChildCount() - 1);
    for (int i = 0; i < group.ChildCount(); ++i) group.Child(i).SetActive(i == shown);
}

}  // namespace

void ZQ_MainController::StartScreen() {
    DefaultMenu::StartScreen();
    FetchTable();
    videoplayer->ended += Bind(*this, &ZQ_MainController::EndReached);
    SetWarping(true);
    WebtrekkManager::Get().TrackZeitmaschineStartseite();
}

void ZQ_MainController::OnFrame() {
    DefaultMenu::OnFrame();
    ShowFilm();
    ShowProgress();
    FollowLever();
    FollowScreenSize();
}

void ZQ_MainController::FollowScreenSize() {
    // A window resized in mid-visit: the still is decoded again for the new size, and the old one shows
    // until the new one is there.
    const ZQ_ContentData* clip = clips.Current();
    if (clip && thumbnailPixels && *thumbnailPixels != FullScreenPixels(thumbnail->Owner()))
        LoadThumbnail(*clip);
}

void ZQ_MainController::FetchTable() {
    StartRoutine(GetRequest(addresses->contentHost + "/_kiroapp/" + TABLE_NAME));
}

Routine ZQ_MainController::GetRequest(std::string url) {
    std::string error = "no clips";
    auto fetch = FetchText(
        std::move(url), TEXT_TIME_LIMIT,
        [&](const std::string& table) {
            if (ZQ_ContentData* intro = clips.InitContentData(table)) {
                error.clear();
                ShowScenery(intro->year);
                SlideToYear(intro->year);
                TravelToContent(*intro);
            }
        },
        [&](const std::string& failure) { error = failure; });
    co_await fetch;
    if (error.empty()) co_return;
    Log("{}: Error: {}", TABLE_NAME, error);
    m_preloader->ShowNoInternet(error, Bind(*this, &ZQ_MainController::FetchTable));
}

void ZQ_MainController::Travel(int link) {
    if (IsTraveling() || !buttonToID.at(link)) return;
    WebtrekkManager::Get().TrackZeitmaschineTagButton(ZoomedIn.LinkTagLabels[link]->text);
    Depart(*buttonToID[link]);
}

void ZQ_MainController::TravelToYear(int year) {
    ZQ_ContentData* clip = clips.FirstOfYear(year);
    if (!clip || helpOpen) return;
    if (!travel.Running()) return Depart(*clip);
    // Another year on the way there: the trip lands on the latest.
    destination = clip;
    SlideToYear(clip->year);
}

void ZQ_MainController::Depart(ZQ_ContentData& clip) {
    StopVideo();
    SetWarping(true);
    HideControlsForTravel();
    warmUp.Stop();
    destination = &clip;
    travel = StartRoutine(TravelSequence());
}

Routine ZQ_MainController::TravelSequence() {
    soundEffects->PlayReiseEffect();
    SetShaking(true);
    SlideToYear(destination->year);
    co_await Seconds{1.5f};
    wolken->NewRandomPos();
    ShowScenery(destination->year);
    co_await Seconds{1};
    ShowScenery(destination->year);
    TravelToContent(*destination);
}

void ZQ_MainController::SlideToYear(int year) {
    yearCount.Stop();
    yearCount = StartRoutine(AnimateYearLabel(year, yearDisplay->MoveToYear(year)));
}

Routine ZQ_MainController::AnimateYearLabel(int year, float duration) {
    const double from = ParseInt(yearLabel->text).value_or(year);
    for (float t : Progress{duration}) {
        yearLabel->text = fmt::format("{:04}", static_cast<int>(Lerp<double>(from, year, t)));
        co_await NextFrame{};
    }
    yearLabel->text = std::to_string(year);
}

void ZQ_MainController::ShowScenery(int year) {
    constexpr int FIRST_YEAR = ZQ_JahresAnzeigeController::MinJahr;
    const int era = (std::max(year, FIRST_YEAR) - FIRST_YEAR) / YEARS_PER_ERA;
    ShowEra(*BaumSammlung, era);
    ShowEra(*BaumSammlung2, era - SECOND_TREES_LAG);
    ShowEra(*StadtSammlung, era);
}

void ZQ_MainController::TravelToContent(ZQ_ContentData& clip) {
    clips.Arrive(clip);
    InitTravelButtons(clip);
    for (const auto& label :
         {ZoomedIn.CurrentTitleLabel, Cockpit.CurrentTitleLabel, CurrentTitleLabelCockpitSolo}) {
        label->text = clip.title;
    }
    CurrentDescriptionLabel->text = clip.textS;
    CurrentYearLabel->text = std::to_string(clip.year);
    LoadThumbnail(clip);

    // Should this clip have no stream, the last one's must not show under its title.
    videoplayer->Stop();
    videoContentRawImage->sprite = {};
    hasStream = false;
    LoadStream(clip);
}

void ZQ_MainController::LoadStream(ZQ_ContentData& clip) {
    if (clip.streamUrl.empty()) {
        StartRoutine(DownloadJSON(&clip));
    } else {
        InitVideoPlayer(clip.streamUrl);
    }
}

void ZQ_MainController::InitTravelButtons(const ZQ_ContentData& clip) {
    const auto& connections = clip.GetConnections();
    for (std::size_t i = 0; i < buttonToID.size(); ++i) {
        const bool linked = i < connections.size();
        buttonToID[i] = linked ? &connections[i].GetNeighbor(clip) : nullptr;
        for (ViewControls* view : {&ZoomedIn, &Cockpit}) {
            view->LinkButtons[i]->interactable = linked;
            view->LinkTagLabels[i]->text = linked ? connections[i].getTag() : "";
        }
    }
}

void ZQ_MainController::LoadThumbnail(const ZQ_ContentData& clip) {
    thumbnailLoad.Stop();
    thumbnailPixels.reset();
    // Decoded for the full-screen view, where it is as large as the screen allows, and mipmapped for the
    // cockpit's, which shows it at less than half that.
    const int pixels = FullScreenPixels(thumbnail->Owner());
    thumbnailLoad = StartRoutine(LoadPicture(
        {.url = clip.thumbnailUrl,
         .file = PictureFile("/zeitmaschine/", fmt::format("zm_{}.jpg", clip.ID), clip.thumbnailUrl),
         .longestSide = pixels,
         .mipmaps = true},
        [this, pixels](const Sprite& picture) {
            thumbnail->sprite = picture;
            thumbnailPixels = pixels;
        }));
}

Routine ZQ_MainController::DownloadJSON(ZQ_ContentData* clip) {
    Result<> found = Failure{"it is no media object"};
    auto lookUp = media::LookUpStreams(
        Replace(clip->streamJSON, addresses->oldMediaHost, addresses->newMediaHost),
        [&](const media::MTFilmJSON& description) { found = DownloadJSONComplete(*clip, description); },
        [&](const std::string& error) { found = Failure{error}; }, TEXT_TIME_LIMIT);
    co_await lookUp;
    if (!found) DownloadJSONERROR(*clip, found.Error());
}

void ZQ_MainController::DownloadJSONERROR(const ZQ_ContentData& clip, const std::string& error) {
    Log("the description of clip {}: {}", clip.ID, error);
    // Only the clip on screen waits for its stream; a clip left behind tries again on its next visit.
    if (&clip != clips.Current() || travel.Running()) return;
    // The trip has ended, if without a picture: the clip's own stands still under its title.
    SetShaking(false);
    SetWarping(false);
    thumbnail->Owner().SetActive(true);
    if (zoomedIn) {
        ZoomedIn.UI->SetShown(true);
    } else {
        ShowCockpitControls(true);
    }
    m_preloader->ShowNoInternet(error, Bind(*this, &ZQ_MainController::LoadCurrentStream));
}

void ZQ_MainController::LoadCurrentStream() {
    if (ZQ_ContentData* clip = clips.Current(); clip && !IsResting()) LoadStream(*clip);
}

Result<> ZQ_MainController::DownloadJSONComplete(ZQ_ContentData& clip, const media::MTFilmJSON& description) {
    const auto url = DeriveStreamUrl(description.GetDFLT(), description.GetAlt());
    if (!url) return Failure{"it names no stream for the time machine"};
    clip.streamUrl = *url;
    if (&clip == clips.Current() && !travel.Running()) InitVideoPlayer(clip.streamUrl);
    return {};
}

void ZQ_MainController::InitVideoPlayer(const std::string& streamUrl) {
    // The film comes at its own size and the screen's picture scales it: made larger first, every frame would
    // cost more to paint and to send to the graphics card.
    videoplayer->targetTexture = nullptr;
    videoplayer->SetUrl("https:" + streamUrl);
    hasStream = true;
    warmUp.Stop();
    warmUp = StartRoutine(WarmUp());
}

/// Plays unseen and unheard until the stream runs, so that the travel ends on a picture.
Routine ZQ_MainController::WarmUp() {
    videoplayer->muted = true;
    videoplayer->Play();
    for (int frame = 0; videoplayer->Time() <= 0 && frame < WARM_UP_FRAMES; ++frame) co_await NextFrame{};
    videoplayer->Pause();
    videoplayer->SetTime(0);
    videoplayer->muted = false;

    SetShaking(false);
    if (isDragging) co_return;  // the lever keeps the warp going, and ends it
    PlayVideo();
    soundEffects->PlayAngekommenEffect();
    yearDisplay->Blink();
    SetWarping(false);
}

void ZQ_MainController::SetWarping(bool warping) {
    thumbnail->Owner().SetActive(false);
    Display->SetFlag("On", !warping);
    AbblendeTimewarp->SetFlag("On", warping);
    if (warping) {
        TimeWarp->Play();
        lamps->Play();
    } else {
        TimeWarp->Stop();
        lamps->Stop();
    }
}

void ZQ_MainController::SetShaking(bool shaking) {
    screenshake->shakeOn = shaking;
    camAnim->SetFlag("Shaking", shaking);
}

void ZQ_MainController::MyBack() {
    WebtrekkManager::Get().CompletePianoAnalyticsNavigationPixel("Zum Sehen", "", "", "Zurück");
    StopVideo();
    if (HubStart::CameFromWorld()) m_PreviousScene = scene_name::WORLD;
    Back();
}

}  // namespace kiro::timemachine
