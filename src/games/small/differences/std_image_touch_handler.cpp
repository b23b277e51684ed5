#include "games/small/differences/std_image_touch_handler.h"

#include "engine/animation/animator.h"
#include "games/small/differences/std_game_manager.h"

namespace kiro::small {

void StDImageTouchHandler::OnAdded() {
    auto& area = Owner().Add<TouchArea>();
    area.released += [this](const Pointer& pointer) { tapped = pointer.In(Owner()); };
    area.clicked += [this] { Tap(); };
}

void StDImageTouchHandler::Tap() {
    StDGameManager& game = StDGameManager::Get();
    if (!game.Mask()) return;

    game.IncreaseCurrentTrys();
    const bool hit = ValidateColor(game.Mask()->ColorAt(tapped));
    if (hit) game.IncreaseCurrentFounds();

    if (Object* marker = GetMarker()) {
        marker->localPosition = {tapped, 0};
        marker->SetActive(true);
        marker->Get<Animator>().SetTrigger(hit ? "ShowAndStay" : "ShowAndHide");
    }
    _audioSource->PlayOnce(hit ? _hitSound : _noHitSound);
    DIFFERENCES_TRACKING.Action("Level ", hit ? "Fehler gefunden" : "Daneben");
}

Object* StDImageTouchHandler::GetMarker() const {
    const auto free =
        std::ranges::find_if(_markerPool, [](const Ref<Object>& marker) { return !marker->Active(); });
    return free == _markerPool.end() ? nullptr : free->Get();
}

bool StDImageTouchHandler::ValidateColor(Color color) {
    const auto isThis = [&](Color found) { return SameMaskColor(found, color); };
    if (color == _NoErrorColor || std::ranges::any_of(*_foundErrors, isThis)) return false;
    _foundErrors->push_back(color);
    return true;
}

}  // namespace kiro::small
