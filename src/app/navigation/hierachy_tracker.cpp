/*
 * Redirects the menu's way back when the section was entered from the world; `_isGame` decides
 * which hand-off is asked.
 */
#include "app/navigation/hierachy_tracker.h"

#include "analytics/webtrekk_manager.h"
#include "app/navigation/hand_offs.h"

namespace kiro {

void HierachyTracker::OnStart() {
    // The hand-off is only read here; the games hub clears its own flag when it starts.
    if (_isGame ? *GameOrigin::s_jumpToWorld : HubStart::CameFromWorld())
        _menu->m_PreviousScene = _previousSceneIfWorldCall;
}

void HierachyTracker::TrackBack() {
    WebtrekkManager::Get().CompletePianoAnalyticsNavigationPixel("Zum Sehen und Hören", "Zum Sehen",
                                                                 "Zufallssendung", "Zurück");
}

}  // namespace kiro
