/*
 * Decides whether an online film may start, and plays it in the app's own player or hands its
 * address to the phone's. The gate looks at the network, the parents' Wi-Fi switch and the
 * address, in that order, and shows a pop-up for the first that fails. The playing routines do not
 * ask the gate themselves: `PlayVideo` does so before it starts its routine, and whoever starts
 * another one has to do the same. Two of them cover the screen around the playback, one with an
 * overlay, the other with the curtain.
 */
#include "media/services/playback_gate.h"

#include "app/frame/pop_ups.h"
#include "app/frame/preloader.h"
#include "app/services/parent_switches.h"
#include "app/services/tween.h"
#include "engine/device/device.h"
#include "engine/net/network.h"
#include "media/services/scenes/player_screen.h"

namespace kiro::media {
namespace {

constexpr float OVERLAY_BLEND = 0.2f;
/// From when the screen begins to be covered until the player starts.
constexpr float LEAD_IN = 0.3f;

// Its result is false in every case, so a check can show its pop-up and fail in one expression.
bool Refuse(std::string_view popUpTag) {
    NoInternetVideo::ShowTagged(popUpTag);
    return false;
}

/// Says why a film ended early, with the pop-up that the gate shows, or else through the curtain. A closed
/// curtain opens, or it would hide the pop-up.
void TellBrokenOff(const std::string& error) {
    const Ref<Preloader> curtain = Preloader::Find();
    if (!Stage::Get().FindWithTag(NoInternetVideo::NO_INTERNET)) {
        if (curtain) curtain->ShowNoInternet(error);
        return;
    }
    NoInternetVideo::ShowTagged(NoInternetVideo::NO_INTERNET);
    if (curtain && curtain->cg->alpha > 0) curtain->FadeOutBlende(Preloader::BLEND);
}

void BlendOverlay(CanvasGroup& overlay, float from, float to) {
    overlay.SetTouchable(to > 0);
    // A fade still under way would go on setting the alpha against the new one.
    overlay.StopRoutines();
    overlay.StartRoutine(CanvasGroupAnimations::Fade(overlay, from, to, OVERLAY_BLEND));
}

}  // namespace

bool NetworkAllowsStreaming() {
    const Reachability reach = Network::Get().Reach();
    if (reach == Reachability::NONE) return Refuse(NoInternetVideo::NO_INTERNET);
    if (reach != Reachability::WIFI && WIFI_ONLY.IsOn()) return Refuse(NoInternetVideo::NO_WLAN);
    return true;
}

bool PassesPlaybackGate(const std::string& url) {
    // The network is asked first, and its refusal ends the check, so a missing address without a
    // network brings up one pop-up, not two.
    return NetworkAllowsStreaming() && (!url.empty() || Refuse(NoInternetVideo::NO_INTERNET));
}

Routine PlayFullScreen(StreamSource source, std::optional<Listening> listening,
                       FullScreenPlayer::Failed failed) {
    // This function is no coroutine, so its parameters end as soon as it returns the routine; the
    // lambda therefore keeps its own copy of `listening`.
    return FullScreenPlayer::Play(
        std::move(source), [listening](Object& canvas) { DressFullScreenPlayer(canvas, listening); },
        {.video = !listening}, std::move(failed));
}

Routine PlayInChosenPlayer(std::string url, HandOver handOver, std::optional<Listening> listening) {
    if (Device::Get().IsAndroid() && EXTERNAL_PLAYER.IsOn()) co_return handOver(url);
    auto playing = PlayFullScreen(StreamSource::Web(url), std::move(listening), TellBrokenOff);
    co_await playing;
}

void CloseOverlay(CanvasGroup& overlay) {
    BlendOverlay(overlay, 0, 1);
}

void OpenOverlay(CanvasGroup& overlay) {
    BlendOverlay(overlay, 1, 0);
}

Routine PlayBehindOverlay(Ref<CanvasGroup> overlay, std::string url, HandOver handOver,
                          std::optional<Listening> listening) {
    CloseOverlay(*overlay);
    // The fade takes 0.2 of these 0.3 seconds, so the screen is black shortly before the player
    // starts.
    co_await Seconds{LEAD_IN};
    auto playing = PlayInChosenPlayer(url, handOver, std::move(listening));
    co_await playing;
    // After a hand-over to the phone's player the routine above ends at once, so the overlay then
    // opens a quarter of a second later, without waiting for the film.
    co_await Seconds{0.25f};
    OpenOverlay(*overlay);
}

void KiroVideoPlayer::PlayVideo(const std::string& videoUrl) {
    if (PassesPlaybackGate(videoUrl)) StartRoutine(StartPlayVideo(videoUrl));
}

Routine KiroVideoPlayer::StartPlayVideo(std::string videoUrl) {
    // Looked up once, so that the curtain that opens at the end is the one that closed here;
    // without one, only the waits remain.
    const Ref<Preloader> preloader = Preloader::Find();
    if (preloader) preloader->FadeInBlende(Preloader::BLEND);
    co_await Seconds{LEAD_IN};
    auto playing = PlayInChosenPlayer(videoUrl);
    co_await playing;
    co_await Seconds{1.25f};
    if (preloader) preloader->FadeOutBlende(Preloader::BLEND);
}

}  // namespace kiro::media
