/*
 * Finds the touch area under each finger and activates the card it belongs to, or asks GUIMenu for
 * a new match once the game is over.
 */
#include "games/race/round/input_controller.h"

#include "app/frame/menu_sound_manager.h"
#include "engine/input/input.h"
#include "engine/input/touch_map.h"
#include "games/race/round/gui_menu.h"
#include "games/race/round/progress_manager.h"

namespace kiro::race {

void InputController::LockCards() {
    for (const auto& card : allCards) card->col->SetEnabled(false);
}

void InputController::OnFrame() {
    const std::vector<Touch>& touches = Input::Get().Touches();
    if (touches.empty()) return;
    if (ProgressManager::IsGameOver()) return GUIMenu::Get().Reset();

    const TouchMap map;
    for (const Touch& touch : touches) {
        const Ref<TouchArea> hit = map.At(touch.position).area;
        for (const auto& card : allCards) {
            // An earlier finger of this frame may have set the card moving.
            if (card->col != hit || !hit->Enabled()) continue;
            // This starts a move that keeps the area off until the card arrives, so a finger that
            // stays down does not tap it again on the way.
            card->Activate();
            MenuSoundManager::PlayButtonPressed();
        }
    }
}

}  // namespace kiro::race
