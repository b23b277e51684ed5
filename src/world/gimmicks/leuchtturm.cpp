/*
 * Swaps the lighthouse's top for the next one in the list.
 */
#include "world/gimmicks/leuchtturm.h"

#include "analytics/webtrekk_manager.h"
#include "app/frame/menu_sound_manager.h"

namespace kiro::world {

using namespace engine;

void Leuchtturm::OnTouch() {
    deckel.at(deckelIndex)->SetActive(false);
    // Wraps round: with three tops, index 2 is followed by 0. The list needs at least one top.
    deckelIndex = (deckelIndex + 1) % deckel.size();
    deckel.at(deckelIndex)->SetActive(true);
    MenuSoundManager::PlayWhoosh();
    WebtrekkManager::Get().TrackLeuchtturm();
}

}  // namespace kiro::world
