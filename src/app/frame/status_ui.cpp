/*
 * Checks the network and the volume every `nextCheckRate` seconds, so an icon can lag behind a
 * change by that long.
 */
#include "app/frame/status_ui.h"

#include "engine/audio/audio.h"
#include "engine/net/network.h"

namespace kiro {

void StatusUI::OnFrame() {
    const double now = Clock::Get().Time();
    if (nextCheckAt >= now) return;
    nextCheckAt = now + nextCheckRate;
    NoInternet->SetActive(!Network::Get().Online());
    // Any volume other than 1 counts as muted.
    Mute->SetActive(Audio::Get().listenerVolume != 1);
}

}  // namespace kiro
