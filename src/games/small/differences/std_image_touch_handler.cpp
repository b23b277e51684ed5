/*
 * Turns a tap into a colour of the game's mask and decides by that colour: white is a miss, a new
 * colour is a find, a known one just nods. The found colours are static, so a find on one picture
 * counts on the other, while markers and rings belong to each picture. Tries and finds are
 * reported to the game manager.
 */
#include "games/small/differences/std_image_touch_handler.h"

#include "engine/animation/animator.h"
#include "games/small/differences/std_game_manager.h"

namespace kiro::small {

void StDImageTouchHandler::OnAdded() {
    auto& area = Owner().Add<TouchArea>();
    area.released += [this](const Pointer& pointer) { tapped = pointer.In(Owner()); };
    // Tap reads the place that the release stored, so the release has to be reported before the
    // click.
    area.clicked += [this] { Tap(); };
}

void StDImageTouchHandler::Tap() {
    StDGameManager& game = StDGameManager::Get();
    if (!game.Mask()) return;

    const Color color = game.Mask()->ColorAt(tapped);
    // A find, here or at its twin in the other picture, is marked in both already, and never a miss.
    if (IsFound(color)) {
        for (const auto& side : game.sides) side.touchHandler->Nod(color);
        return;
    }
    // Hits count as tries too; only a repeated tap on a find is free.
    game.IncreaseCurrentTrys();
    const bool hit = ValidateColor(color);
    if (hit) {
        for (const auto& side : game.sides) side.touchHandler->Mark(tapped, color);
        game.IncreaseCurrentFounds();
    } else {
        // A miss is marked just on the picture that was tapped, a find on both.
        Mark(tapped, std::nullopt);
    }
    _audioSource->PlayOnce(hit ? _hitSound : _noHitSound);
    DIFFERENCES_TRACKING.Action("Level ", hit ? "Fehler gefunden" : "Daneben");
}

void StDImageTouchHandler::Mark(Vec2 place, std::optional<Color> find) {
    Object* marker = GetMarker();
    // With every marker in use nothing is drawn, yet the try or find still counts.
    if (!marker) return;
    marker->localPosition = {place, 0};
    marker->SetActive(true);
    marker->Get<Animator>().SetTrigger(find ? "ShowAndStay" : "ShowAndHide");
    if (find) finds.emplace_back(*find, *marker);
}

void StDImageTouchHandler::Nod(Color find) {
    for (const auto& [color, marker] : finds) {
        if (SameMaskColor(color, find) && marker) marker->Get<Animator>().SetTrigger("ShowAndStay");
    }
}

Object* StDImageTouchHandler::GetMarker() const {
    const auto free =
        std::ranges::find_if(_markerPool, [](const Ref<Object>& marker) { return !marker->Active(); });
    return free == _markerPool.end() ? nullptr : free->Get();
}

bool StDImageTouchHandler::IsFound(Color color) {
    const auto isThis = [&](Color found) { return SameMaskColor(found, color); };
    return color != _NoErrorColor && std::ranges::any_of(*_foundErrors, isThis);
}

bool StDImageTouchHandler::ValidateColor(Color color) {
    if (color == _NoErrorColor || IsFound(color)) return false;
    _foundErrors->push_back(color);
    return true;
}

}  // namespace kiro::small
