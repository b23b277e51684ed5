/*
 * Controls the audio library's screen: its favourites and downloads views and the choice of a
 * player. PlayVideo sends an item to the in-app player, the phone's own or the full-screen one.
 * The in-app path sets up frame rate, overlay, audio session and dragging in StartVideoAndroid,
 * and FinishVideoAndroid takes all of that back once the player has faded out. The views are kept
 * as a type in the audio filter, which the wall reads as well.
 */
#include "media/audio/audio_mt_menu.h"

#include "app/navigation/scene_names.h"
#include "app/services/parent_switches.h"
#include "engine/device/device.h"
#include "media/audio/audio_mt_filter.h"
#include "media/audio/audio_sections.h"
#include "media/audio/downloads.h"
#include "media/services/mt_save.h"
#include "media/services/playback_gate.h"

namespace kiro::media {
namespace {

constexpr int USUAL_FRAME_RATE = 60;
constexpr int LISTENING_FRAME_RATE = 30;

bool ViewIs(int type) {
    return AudioMTFilter::Get().Type() == type;
}

}  // namespace

AudioMTMenu::AudioMTMenu() : SceneSingleton(AudioMTFilter::Get(), *remembered, LISTENING_CHAPTER) {}

void AudioMTMenu::OnWake() {
    SceneSingleton::OnWake();
    // A view that is left over from another visit and has nothing to show could not be switched off.
    if ((ViewIs(AudioMTFilter::DOWNLOADS) && downloads::Records().empty()) ||
        (ViewIs(FilterState::FAVOURITES) && !HasFavourites())) {
        AudioMTFilter::Get().ClearChoice();
    }
}

void AudioMTMenu::StartScreen() {
    LibraryMenu::StartScreen();
    // Must come before UpdateDownloadedBtn, which reads the flag.
    downloadedIsAn = ViewIs(AudioMTFilter::DOWNLOADS);
    UpdateDownloadedBtn();
    MachDownloadedAn->SetActive(!downloadedIsAn);
    MachDownloadedAus->SetActive(downloadedIsAn);
    if (downloadedIsAn || lieblingsIsAn) FilterButton->SetActive(false);
    LieblingsButton->SetActive(!downloadedIsAn);
    DownloadsButton->SetActive(!lieblingsIsAn);
}

bool AudioMTMenu::HasFavourites() const {
    return !MTSave::Get().GetFavAudioIDs().empty();
}

void AudioMTMenu::UpdateLieblingsfilmeBtn() {
    // The button stays usable in its own view even when the last favourite is gone, since it is
    // also the way out of that view. In the downloads view it is off.
    SetUsable(*lieblingsCanvasGroup, (HasFavourites() || lieblingsIsAn) && !ViewIs(AudioMTFilter::DOWNLOADS));
}

void AudioMTMenu::UpdateDownloadedBtn() {
    SetUsable(*downloadedCanvasGroup,
              (!downloads::Records().empty() || downloadedIsAn) && !ViewIs(FilterState::FAVOURITES));
}

void AudioMTMenu::TrackFavouritesToggle() {
    WebtrekkManager& analytics = WebtrekkManager::Get();
    *AudioSection::hasFeature ? analytics.TrackKiroPodcastLieblingsfilmeDirekt()
                              : analytics.TrackMediathekLieblingsfilmeDirekt();
}

void AudioMTMenu::ToggleDownloadedAudio() {
    ToggleView(downloadedIsAn, AudioMTFilter::DOWNLOADS);
}

void AudioMTMenu::MyBack() {
    // Set before the base class goes back, so that a visitor from the world returns there.
    if (HubStart::CameFromWorld()) m_PreviousScene = scene_name::WORLD;
    LibraryMenu::MyBack();
}

void AudioMTMenu::OnBackKey() {
    // The player counts as fully shown only at full alpha, so during its fades the key leaves the
    // screen instead.
    androidPlayer->IsFullyShown() ? androidPlayer->StopAudioClip() : Back();
}

void AudioMTMenu::PlayVideo(const std::string& videoUrl, const std::string& title, const Sprite& thumb,
                            bool downloaded) {
    // A downloaded file needs no network and skips the gate.
    if (!downloaded && !NetworkAllowsStreaming()) return;
    // Files go to the in-app player on every platform; streams do so only on Android.
    if (downloaded || Device::Get().IsAndroid()) {
        StartVideoAndroid(videoUrl, title, thumb, downloaded);
    } else {
        StartRoutine(StartPlayVideo(videoUrl, {title, thumb}));
    }
}

void AudioMTMenu::StartVideoAndroid(const std::string& videoUrl, const std::string& title,
                                    const Sprite& thumb, bool downloaded) {
    SetListening(true);
    CloseOverlay(*BlendeForVideoPlayer);
    NativeAudioSettings::ActivateAudioSessionNative();
    // The phone's player takes over at once, so the set-up is undone right here. Only streams go
    // to it, never a downloaded file.
    if (!downloaded && EXTERNAL_PLAYER.IsOn()) {
        NativeInfOnline::PlayAudio(videoUrl);
        return FinishVideoAndroid();
    }
    inputController->SetDragEnabled(false);
    androidPlayer->StartAudioClip(downloaded ? StreamSource::File(videoUrl) : StreamSource::Web(videoUrl),
                                  title, thumb);
}

void AudioMTMenu::FinishVideoAndroid() {
    SetListening(false);
    OpenOverlay(*BlendeForVideoPlayer);
    NativeAudioSettings::DeactivateAudioSessionNative();
    // Dragging stays off while the info panel is open.
    inputController->SetDragEnabled(!infoPanel->IsOpen());
}

// The parameters are values because the routine outlives the call that started it; references
// could dangle once it is suspended. The audio session stays active until the player behind the
// overlay is done.
Routine AudioMTMenu::StartPlayVideo(std::string videoUrl, Listening listening) {
    NativeAudioSettings::ActivateAudioSessionNative();
    auto playing =
        PlayBehindOverlay(BlendeForVideoPlayer, videoUrl, NativeInfOnline::PlayAudio, std::move(listening));
    co_await playing;
    NativeAudioSettings::DeactivateAudioSessionNative();
}

// OnRemove calls this with false too, so that leaving the screen while something plays restores
// the usual frame rate and sleep setting.
void AudioMTMenu::SetListening(bool listening) {
    Device& device = Device::Get();
    device.targetFrameRate = listening ? LISTENING_FRAME_RATE : USUAL_FRAME_RATE;
    if (device.IsAndroid())
        device.sleepTimeout = listening ? SleepTimeout::NEVER : SleepTimeout::SYSTEM_SETTING;
}

}  // namespace kiro::media
