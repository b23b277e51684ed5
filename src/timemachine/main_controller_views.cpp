/*
 * Switches between the cockpit and full screen, and keeps playback, controls and music in step.
 * Playing fades the music out and hides the controls; pausing, stopping or reaching the end brings
 * the music back. Methods that change the player do so first and call ShowPlayingState afterwards,
 * since that reads the player to choose between the play and pause buttons. controlsFade,
 * musicFade and helpFade each hold one running routine, which is stopped before another takes its
 * place.
 */
#include "analytics/webtrekk_manager.h"
#include "app/services/tween.h"
#include "engine/graphics/screen.h"
#include "timemachine/main_controller.h"

namespace kiro::timemachine {
namespace {

constexpr float CONTROLS_FADE = 0.25f;
constexpr float MUSIC_FADE = 0.5f;
constexpr float COCKPIT_CONTROLS_STAY = 3;

// Screens narrower than the one ratio, or as wide as the other, get black bars around the picture.
constexpr float NARROW = 1.5f;
constexpr float WIDE = 2;

/// Fades the music to `volume`, and stops it if that is silence.
Routine FadeMusic(Ref<AudioSource> music, float volume) {
    auto fade = FadeVolume(music, music->volume, volume, MUSIC_FADE);
    co_await fade;
    // FadeBackgroundSound stops this routine when the volume is to rise again, so the music is not
    // cut off then.
    if (volume == 0) music->Stop();
}

}  // namespace

std::string ZQ_MainController::convertSeconds(std::int64_t seconds) {
    // 75 gives "1:15" and 5 gives "0:05"; hours are not split off, so 3600 gives "60:00".
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void ZQ_MainController::ShowProgress() {
    // A length of zero would be divided by below.
    if (!videoplayer->IsPlaying() || videoplayer->Length() <= 0) return;
    head->fillAmount = Clamp01(videoplayer->Time() / videoplayer->Length());
    durationLabel->text = convertSeconds(videoplayer->Time()) + " / " + convertSeconds(videoplayer->Length());
}

void ZQ_MainController::ShowFilm() {
    const std::shared_ptr<Texture> film = videoplayer->VideoTexture();
    if (film && videoContentRawImage->sprite.texture != film) videoContentRawImage->sprite = film;
}

void ZQ_MainController::PlayVideo() {
    if (IsResting() || !hasStream) return;
    // An ID of 7 is tracked as "007".
    WebtrekkManager::Get().TrackZeitmaschineVideo(fmt::format("{:03}", CurrentClip()->ID));
    FadeBackgroundSound(0);
    thumbnail->Owner().SetActive(false);
    videoplayer->Play();
    ShowCockpitControls(false);
    ZoomedIn.UI->SetShown(false);
}

void ZQ_MainController::PauseVideo() {
    if (IsResting()) return;
    FadeBackgroundSound(1);
    thumbnail->Owner().SetActive(false);
    videoplayer->Pause();
    ShowPlayingState();
}

void ZQ_MainController::StopVideo() {
    if (IsResting()) return;
    FadeBackgroundSound(1);
    videoplayer->Pause();
    videoplayer->SetFrame(0);
    ShowPlayingState();
    // ShowProgress leaves the bar alone while nothing plays, so it is emptied here.
    head->fillAmount = 0;
}

void ZQ_MainController::EndReached() {
    thumbnail->Owner().SetActive(true);
    FadeBackgroundSound(1);
    ShowPlayingState();
    controlsFade.Stop();
    controlsFade = StartRoutine(EndReachedSequence());
}

Routine ZQ_MainController::EndReachedSequence() {
    const Ref<CanvasGroup> controls = zoomedIn ? ZoomedIn.UI : Cockpit.UI;
    Routine fade = CanvasGroupAnimations::Fade(controls, controls->alpha, 1, CONTROLS_FADE);
    co_await fade;
    controls->SetShown(true);
    Abblende->SetActive(!zoomedIn);
}

void ZQ_MainController::FadeBackgroundSound(float volume) {
    // FadeMusic stops the music at silence, so it has to be started again before it can rise.
    if (volume > 0 && !backgroundAudio->IsPlaying()) backgroundAudio->Play();
    musicFade.Stop();
    musicFade = StartRoutine(FadeMusic(backgroundAudio, volume));
}

void ZQ_MainController::ShowPlayingState() {
    const bool playing = videoplayer->IsPlaying();
    for (ViewControls* view : {&ZoomedIn, &Cockpit}) {
        view->PlayButton->SetActive(!playing);
        view->PauseButton->SetActive(playing);
    }
}

void ZQ_MainController::ShowCockpitControls(bool show) {
    // A hide still waiting its 3 seconds, or a fade after the film's end, would otherwise undo
    // what is set here.
    controlsFade.Stop();
    Abblende->SetActive(show);
    Cockpit.UI->SetShown(show);
    ShowPlayingState();
}

void ZQ_MainController::HideControlsForTravel() {
    ShowCockpitControls(false);
    ZoomedIn.UI->SetShown(false);
    UIOverlay->SetShown(false);
}

void ZQ_MainController::ShowTimeMachine() {
    if (IsResting()) return;
    WebtrekkManager::Get().TrackZeitmaschineFullscreen();
    const float ratio = static_cast<float>(Screen::Get().Width()) / Screen::Get().Height();
    // 1024 by 768 is 1.33 and gets bars, 1920 by 1080 is 1.78 and gets none, and 2340 by 1080 is
    // 2.17 and gets the bars for wide screens.
    if (ratio < NARROW) {
        camAnim->SetTrigger("Cockpit");
        SchwarzeBalken->SetTrigger("On");
    } else if (ratio < WIDE) {
        camAnim->SetTrigger("Cockpit_iPhone6");
    } else {
        camAnim->SetTrigger("Cockpit_iPhone11");
        SchwarzeBalken->SetTrigger("On_iPhone11");
    }
    SetZoomedIn(true);
    // A picture that stands still would otherwise be left without any control.
    ZoomedIn.UI->SetShown(!videoplayer->IsPlaying());
}

void ZQ_MainController::HideTimeMachine() {
    if (IsResting()) return;
    WebtrekkManager::Get().TrackZeitmaschineCockpitscreen();
    camAnim->SetTrigger("Reset");
    SchwarzeBalken->SetTrigger("Off");
    SetZoomedIn(false);
    UIOverlay->SetShown(false);
    // Started after SetZoomedIn, whose call to ShowCockpitControls stops controlsFade.
    controlsFade = StartRoutine(HideCockpitUI(COCKPIT_CONTROLS_STAY));
}

void ZQ_MainController::SetZoomedIn(bool zoomed) {
    zoomedIn = zoomed;
    ZoomedIn.ShowUIButton->SetActive(zoomed);
    for (const auto& control : {Cockpit.ShowUIButton, HilfeButton, BackButton}) control->SetActive(!zoomed);
    ShowCockpitControls(!zoomed);
}

Routine ZQ_MainController::HideCockpitUI(float delay) {
    co_await Seconds{delay};
    ShowCockpitControls(false);
}

void ZQ_MainController::ShowHideCockpitUI() {
    // Controls caught halfway through a fade, at 0.5 say, count as shown here and are hidden;
    // ShowHideZoomedInUI would show them in full.
    if (!IsResting()) ShowCockpitControls(Cockpit.UI->alpha == 0);
}

void ZQ_MainController::ShowZoomedInUI() {
    if (IsResting() || Cockpit.UI->alpha != 0) return;
    ZoomedIn.UI->SetShown(true);
    ShowPlayingState();
}

void ZQ_MainController::ShowHideZoomedInUI() {
    if (!IsResting()) ZoomedIn.UI->SetShown(ZoomedIn.UI->alpha != 1);
}

void ZQ_MainController::ShowHideHilfe(bool show) {
    // Takes effect on opening; when the open help is closed, helpOpen is still true and PauseVideo
    // returns at once.
    PauseVideo();
    helpFade.Stop();
    helpFade = StartRoutine(AnimateShowHideHilfe(show));
}

Routine ZQ_MainController::AnimateShowHideHilfe(bool show) {
    Routine fade = CanvasGroupAnimations::Fade(Hilfe, Hilfe->alpha, show ? 1 : 0, CONTROLS_FADE);
    co_await fade;
    Hilfe->SetTouchable(show);
    // Set after the fade, so on closing, playback and lever rest until the help is gone entirely.
    helpOpen = show;
}

}  // namespace kiro::timemachine
