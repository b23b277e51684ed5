/*
 * Guards the two places that need Wi-Fi, with the dark sprite itself as the state: the
 * connectivity checks switch it, and Refuses reads it before a menu opens. The cinema checks again
 * and again, the time machine only darkens and only if the WIFI_ONLY switch is on.
 */
#include "world/entries/online_entries.h"

#include "analytics/webtrekk_manager.h"
#include "app/services/parent_switches.h"
#include "app/services/tween.h"
#include "engine/net/network.h"

namespace kiro::world {

using namespace engine;

namespace {

bool OnWifi() {
    return Network::Get().Reach() == Reachability::WIFI;
}

}  // namespace

bool OnlineEntry::Refuses() {
    constexpr float FADE_SECONDS = 0.5f;
    constexpr float SHOWN_SECONDS = 3;
    if (!lightsOff->Enabled()) return false;
    StartRoutine(CanvasGroupAnimations::Fade(popUp, 0, 1, FADE_SECONDS));
    // The delay counts from the tap: the pop-up is up after 0.5 seconds, starts to fade at 3 and
    // is gone at 3.5.
    StartRoutine(CanvasGroupAnimations::Fade(popUp, 1, 0, FADE_SECONDS, SHOWN_SECONDS));
    return true;
}

void Kino::OnFrame() {
    constexpr float CHECK_INTERVAL = 2;
    // The timer starts at 0, so the first frame already checks, and then about every two seconds.
    timer -= FrameTime();
    if (timer >= 0) return;
    timer = CHECK_INTERVAL;
    CheckConnectivity();
}

void Kino::CheckConnectivity() {
    const bool lit = OnWifi();
    lightsOff->SetEnabled(!lit);
    lightsOn->SetEnabled(lit);
}

void Kino::OpenKino() {
    if (Refuses()) return;
    WebtrekkManager::Get().Track360GradVideo();
    menu->Open360Video();
}

void ZeitmaschineWorldObject::CheckConnectivity() {
    if (WIFI_ONLY.IsOn() && !OnWifi()) lightsOff->SetEnabled(true);
}

void ZeitmaschineWorldObject::StartZeitmaschine() {
    if (!Refuses()) menu->OpenZeitmaschine();
}

}  // namespace kiro::world
