/*
 * Runs a 360 film from its description to its end. DownloadXML fetches the description, and
 * DownloadCallback takes the film's address from it, connects the film's texture to the sky and
 * starts playing; a failure offers DownloadXML again as the retry. Each frame then updates the
 * playhead, the loading icon, the controls' fading and the ways back. Whether the stereo viewer
 * runs is asked of the device each time rather than stored, and `_is2D` decides which texture and
 * material are used.
 */
#include "media/cinema360/video_360_menu.h"

#include "analytics/webtrekk_manager.h"
#include "app/frame/menu_sound_manager.h"
#include "app/frame/preloader.h"
#include "app/services/addresses.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/graphics/texture.h"
#include "engine/input/input.h"
#include "media/cinema360/video_360_parser.h"
#include "media/cinema360/video_360_select_screen.h"

namespace kiro::media {
namespace {

constexpr float SECONDS_UNTIL_CONTROLS_HIDE = 2;

StereoViewer& Viewer() {
    return Device::Get().stereoViewer;
}

}  // namespace

void Video360Menu::OnStart() {
    HasGyro = Device::Get().HasGyroscope();
    WebtrekkManager::Get().TrackKiroKino();
    canvasGroup = Owner().Get<CanvasGroup>();
    // Bound before the download starts, so the handler is in place before any film can play.
    videoPlayer->ended += Bind(*this, &Video360Menu::FilmEnded);
    DownloadXML();
}

void Video360Menu::DownloadXML() {
    // Keeps the loading icon on until one of the two callbacks clears it. A retry comes through
    // here as well, so it shows the icon again.
    describing = true;
    DownloadManager::Create().DownloadFileFromURL(video360URL->value_or(addresses->contentHost + DOME_PATH),
                                                  Bind(*this, &Video360Menu::DownloadCallback),
                                                  Bind(*this, &Video360Menu::ExceptionCallback));
}

void Video360Menu::DownloadCallback(const std::string& dataStr, Ref<DownloadManager>) {
    describing = false;
    const std::string url = Video360Parser::Parse(dataStr);
    if (url.empty()) {
        LogError("Parsing Error");
        return ShowFailure("Parsing Error");
    }

    // Sky, stereo view and target texture are all set for the film's format before playing starts,
    // so its pictures go to the texture that the sky shows.
    const SkyMaterial& material = *_is2D ? _material2D : _material3D;
    gyroCam->m_Camera->sky = material.leftEye;
    // In 3D the right eye has no picture of its own at first; ConvertOnlyWhatShows adds it once
    // whole frames arrive.
    stereoView->rightEyeSky = *_is2D ? std::optional{material.rightEye} : std::nullopt;
    videoPlayer->targetTexture = *_is2D ? _targetTexture2D : _targetTexture3D;
    videoPlayer->SetUrl(url);
    videoPlayer->Play();
    ShowPlaying(true);
}

void Video360Menu::ExceptionCallback(const std::string& exception, Ref<DownloadManager>) {
    describing = false;
    Log("Download fehlgeschlagen: {}", exception);
    ShowFailure(exception);
}

void Video360Menu::ShowFailure(const std::string& error) {
    // Without a Preloader in the scene there is nothing to offer the retry, and the failure stays
    // in the log.
    if (const auto preloader = Preloader::Find())
        preloader->ShowNoInternet(error, Bind(*this, &Video360Menu::DownloadXML));
}

void Video360Menu::OnFrame() {
    ConvertOnlyWhatShows();
    // While the film is paused the marker stays put, so CalculateMovedHead moves it itself after a
    // jump.
    if (videoPlayer->IsPlaying()) MovePlayhead(CalculatePlayedFraction());
    // The icon covers two waits: for the description, and for a film that was told to play but is
    // not prepared yet. A paused film shows none.
    loadingIcon->SetActive(describing || (videoPlayer->IsPlaying() && !videoPlayer->IsPrepared()));
    ShowOrHideControls();
    // Back leaves one level at a time: from the viewer to the flat picture, and from there to the
    // selection.
    if (Input::Get().BackPressed()) IsVrRunning() ? CardboardXBtn() : BackVR();
    if (Viewer().IsInitialised() && Viewer().CloseButtonPressed()) CardboardXBtn();
}

void Video360Menu::ConvertOnlyWhatShows() {
    // A flat film shows both eyes the same picture, so DownloadCallback's settings hold for its
    // whole length.
    if (*_is2D) return;
    // Outside the viewer only the left eye's picture shows: the upper half of a film in 3D.
    constexpr Vec2 LEFT_EYE{0, 0.5f}, WHOLE{0, 1};
    // Counting the initialising phase too asks for the right eye's rows before the viewer is
    // ready.
    const bool bothEyes = Viewer().IsInitialised() || Viewer().IsInitialising();
    // Rows are counted from the top here, so {0, 0.5} is the upper half. The sprite parts in the
    // scene's builder count from the bottom, where the same half starts at 0.5.
    videoPlayer->ShowOnlyRows(bothEyes ? WHOLE : LEFT_EYE);
    // Until the first whole picture comes, the right eye sees what the left one sees, not an old picture.
    const bool whole = videoPlayer->FrameSize() == _targetTexture3D->Size();
    stereoView->rightEyeSky = whole ? std::optional{_material3D.rightEye} : std::nullopt;
}

void Video360Menu::ShowOrHideControls() {
    // Drawn once over both eyes' views, they would show in neither; the viewer has its own way out.
    if (Viewer().IsInitialised() || Viewer().IsInitialising()) {
        // This runs on every frame, so a fade to 0 that is under way must not be started again. A
        // fade to 1 is still turned round, which is why the target is kept in fadingTo.
        if (canvasGroup->alpha > 0 && !(IsFading() && fadingTo == 0)) FadeControls(0);
        return;
    }
    // A touch brings back controls that are hidden or in the middle of a fade. They are hidden
    // again only from full strength and with no fade running, so the two rules do not fight over
    // the alpha.
    if (Input::Get().PointerDown() && (canvasGroup->alpha < 1 || IsFading())) FadeControls(1);
    if (HasBeenLeftAlone(SECONDS_UNTIL_CONTROLS_HIDE) && canvasGroup->alpha == 1 && !IsFading()) {
        FadeControls(0);
    }
}

void Video360Menu::FadeControls(float toAlpha) {
    fadingTo = toAlpha;
    StartDelayedFade(*canvasGroup, toAlpha);
}

double Video360Menu::CalculatePlayedFraction() const {
    const std::int64_t frames = videoPlayer->FrameCount();
    // The frame count can be 0, which gives 0 rather than a division by zero. Otherwise frame 450
    // of 1800 gives 0.25.
    return frames > 0 ? static_cast<double>(videoPlayer->Frame()) / static_cast<double>(frames) : 0;
}

// Despite its name, `percentage` is a fraction from 0 to 1: 0.25 of 1800 frames jumps to frame
// 450. Values outside are clamped for the jump.
void Video360Menu::CalculateMovedHead(float percentage) {
    JumpToFrame(
        static_cast<std::int64_t>(static_cast<float>(videoPlayer->FrameCount()) * Clamp01(percentage)));
    MovePlayhead(percentage);
}

void Video360Menu::TogglePlayStop() {
    MenuSoundManager::PlayButtonPressed();
    const bool play = !videoPlayer->IsPlaying();
    play ? videoPlayer->Play() : videoPlayer->Pause();
    ShowPlaying(play);
}

void Video360Menu::ShowPlaying(bool playing) {
    // The button shows what a press would do, so a playing film has the stop symbol.
    StopImage->SetActive(playing);
    PlayImage->SetActive(!playing);
}

void Video360Menu::FilmEnded() {
    ShowPlaying(false);
    // As the films do at their end: back to where it was chosen, from the viewer too.
    if (Viewer().IsInitialised()) StopVR();
    if (const auto curtain = Preloader::Find()) curtain->FadeInBlende(Preloader::BLEND);
    // The wait is twice the duration given to the curtain, so its fade has time to finish before
    // the scene changes.
    CallLater(2 * Preloader::BLEND, [] { Stage::Get().Load(Video360SelectScreen::SCENE); });
}

void Video360Menu::BackVR() {
    MenuSoundManager::PlayButtonPressed();
    if (HasGyro) StopVR();
    videoPlayer->Stop();
    WebtrekkManager::Get().CompletePianoAnalyticsPixel("Zum Sehen", "", "", "Zurück");
    Stage::Get().Load(Video360SelectScreen::SCENE);
}

void Video360Menu::ToggleVR() {
    MenuSoundManager::PlayButtonPressed();
    gyroCam->SetEnabled(true);
    IsVrRunning() ? StopVR() : StartVR();
}

bool Video360Menu::IsVrRunning() {
    const bool running = Viewer().IsInitialised();
    Log("Is VR running: {}", running ? "True" : "False");
    return running;
}

Routine Video360Menu::StartXRSequence() {
    Log("Initializing XR...");
    // Initialising takes several frames, so the routine waits until it is over and only then asks
    // whether it worked. On failure it ends without starting the viewer, and the film goes on in
    // the flat view.
    Viewer().Initialise();
    while (Viewer().IsInitialising()) co_await NextFrame{};
    if (!Viewer().IsInitialised()) {
        co_return LogError("Initializing XR Failed. Check Editor or Player log for details.");
    }
    Log("Starting XR...");
    Viewer().Start();
}

void Video360Menu::StopVR() {
    Log("Stopping XR...");
    // Undoes StartXRSequence in reverse order: stop first, then deinitialise.
    Viewer().Stop();
    Viewer().Deinitialise();
    Log("XR stopped completely.");
}

// Serves both the Back key inside the viewer and the viewer's own close button. It ends only the
// stereo view; the film keeps its state and the gyroscope camera is switched on.
void Video360Menu::CardboardXBtn() {
    MenuSoundManager::PlayButtonPressed();
    StopVR();
    gyroCam->SetEnabled(true);
    WebtrekkManager::Get().TrackKiroKinoGyroMode();
}

}  // namespace kiro::media
