/*
 * Plays one audio item in an overlay: StartAudioClip fades the overlay in and opens a stream, and
 * OnFrame then drives the playhead, the dimming, the end of the clip and the reopening after a
 * network loss. The stream lives in `source` and the routine in `loading` fills it, so whatever
 * asks HasClip has no effect on the stream until that routine has ended. StopAudioClip drops the
 * stream and runs StopSequence in `closing`, which fades out and hands back to the menu.
 */
#include "media/audio/audio_android_player.h"

#include "app/frame/menu_sound_manager.h"
#include "app/services/tween.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/net/network.h"
#include "media/audio/audio_mt_menu.h"
#include "media/audio/audio_texts.h"

namespace kiro::media {
namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr float SHARE_BEFORE_PLAYING = 0.1f;
constexpr float LOADING_POLL = 0.1f;
constexpr float SECONDS_UNTIL_DIMMING = 5;

}  // namespace

void AudioAndroidPlayer::OnStart() {
    cg = Owner().Get<CanvasGroup>();
    cg->SetShown(false);
}

void AudioAndroidPlayer::StartAudioClip(StreamSource audio, const std::string& title, const Sprite& thumb) {
    EnableMarker(false);
    wantsPause = false;
    ShowPlaying(true);
    TitleLabel->text = title;
    Thumbnail->sprite = thumb;
    // The layer may have dimmed while the player was hidden.
    ScreenSaver->SetShown(false);
    StartDelayedFade(*ScreenSaver, 0);
    // An earlier load must end first, or two routines would both write to `source`.
    loading.Stop();
    loading = StartRoutine(StartAudio(std::move(audio)));
}

Routine AudioAndroidPlayer::StartAudio(StreamSource audio) {
    auto fadeIn = CanvasGroupAnimations::Fade(cg, 0, 1, FADE_SECONDS);
    co_await fadeIn;
    cg->SetShown(true);
    auto opening = OpenAudio(std::move(audio), 0, true);
    co_await opening;
}

// Takes the audio by value because emplace destroys the old stream, from which Reopen got it. On
// failure it returns early and leaves the failed stream in `source`, where OnFrame finds it and
// shows the sign or reopens it.
Routine AudioAndroidPlayer::OpenAudio(StreamSource audio, double from, bool play) {
    source.emplace(audio, StreamOptions{.video = false, .headStart = SHARE_BEFORE_PLAYING});
    source->Pause();
    while (!source->Ready() && !source->Failed()) {
        Log("{:.2f}", source->BufferedShare());
        co_await Seconds{LOADING_POLL};
    }
    if (source->Failed()) co_return;

    if (from > 0) source->Seek(from);
    if (play) source->Play();
    TimeLeftLabel->text = ClockText(source->Length());
    ShowPlaying(play);
    EnableMarker(true);
}

void AudioAndroidPlayer::Reopen() {
    // Read before OpenAudio replaces the stream, which would lose the position.
    const double at = source->Time();
    loading.Stop();
    loading = StartRoutine(OpenAudio(source->Source(), at, !wantsPause));
}

bool AudioAndroidPlayer::LostTheNetwork() const {
    return source && source->Failed() && source->Error() == Network::OFFLINE;
}

void AudioAndroidPlayer::OnFrame() {
    if (HasClip() && source->Playing()) ShowPosition();
    listener->SetFlag("Playing", source && source->Playing());
    failureSign->SetActive(source && source->Failed());
    if (Device::Get().IsAndroid()) DimWhenLeftAlone();
    // A paused clip whose playhead was dragged to the end stays open; Play closes it then.
    if (HasClip() && source->Ended() && !source->Paused()) StopAudioClip();
    // A story that the network broke off goes on where it was as soon as the network is back.
    if (LostTheNetwork() && Network::Get().Online() && !closing.Running()) Reopen();
}

void AudioAndroidPlayer::ShowPosition() {
    MovePlayhead(CalculatePlayedFraction());
    CurrentTimeLabel->text = ClockText(source->Time());
}

void AudioAndroidPlayer::DimWhenLeftAlone() {
    if (Input::Get().PointerDown() && ScreenSaver->alpha > 0) StartDelayedFade(*ScreenSaver, 0);
    // The alpha and fading checks let the dimming start once, not anew in each idle frame.
    if (HasBeenLeftAlone(SECONDS_UNTIL_DIMMING) && ScreenSaver->alpha <= 0 && !IsFading()) {
        StartDelayedFade(*ScreenSaver, 1);
    }
}

void AudioAndroidPlayer::Play() {
    // Only a loss of the network can be mended by opening the stream again; after other failures
    // the button does nothing.
    if (source && source->Failed() && !LostTheNetwork()) return;
    // The playhead was dragged to the end during the pause.
    if (HasClip() && source->Ended()) return StopAudioClip();
    MenuSoundManager::PlayButtonPressed();
    // Cleared before Reopen, which reads it to decide whether the new stream plays or waits.
    wantsPause = false;
    ShowPlaying(true);
    if (LostTheNetwork()) return Reopen();
    if (HasClip()) source->Play();
}

void AudioAndroidPlayer::Pause() {
    MenuSoundManager::PlayButtonPressed();
    wantsPause = true;
    if (HasClip()) source->Pause();
    ShowPlaying(false);
}

void AudioAndroidPlayer::ShowPlaying(bool playing) {
    PlayBtn->SetActive(!playing);
    PauseBtn->SetActive(playing);
}

void AudioAndroidPlayer::StopAudioClip() {
    // OnFrame, Play and the menu's back key can all ask for the stop; a second request during the
    // fade is dropped.
    if (closing.Running()) return;
    MenuSoundManager::PlayButtonPressed();
    loading.Stop();
    source.reset();
    closing = StartRoutine(StopSequence());
}

Routine AudioAndroidPlayer::StopSequence() {
    cg->SetTouchable(false);
    auto fadeOut = CanvasGroupAnimations::Fade(cg, 1, 0, FADE_SECONDS);
    // The menu is told, and the labels are emptied, only after the fade, so that nothing changes
    // while the overlay is still visible.
    co_await fadeOut;
    menu->FinishVideoAndroid();
    MovePlayhead(0);
    CurrentTimeLabel->text.clear();
    TimeLeftLabel->text.clear();
}

void AudioAndroidPlayer::CalculateMovedHead(float percentage) {
    // For a clip of 200 seconds, 0.25 jumps to second 50, and 1.3 is held to 1 and jumps to the
    // end.
    if (HasClip()) JumpToFrame(source->Length() * Clamp01(percentage));
}

void AudioAndroidPlayer::JumpToFrame(double seconds) {
    if (!HasClip()) return;
    source->Seek(seconds);
    ShowPosition();
}

void AudioAndroidPlayer::EnableMarker(bool flag) {
    ProgressMarker->Owner().Get<AudioProgressMarker>().Enable(flag);
}

}  // namespace kiro::media
