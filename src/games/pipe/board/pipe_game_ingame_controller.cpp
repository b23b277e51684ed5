/*
 * Carries one pipe piece with one finger and settles where it ends up. SetSelectedTile takes the
 * piece, OnFrame moves it until the finger lifts, Drop snaps it to a cell, and CheckPos waits a
 * few frames before Decide keeps it, swaps it or sends it to the toolbar. carryingFinger is set
 * only during the carrying, but selectedTile until the decision is made, so no second piece can be
 * taken in between.
 */
#include "games/pipe/board/pipe_game_ingame_controller.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "games/pipe/board/board_space.h"
#include "games/pipe/board/pipe_game_sprite_tile.h"
#include "games/pipe/board/pipe_game_toolbar.h"
#include "games/pipe/pipe_game_sound_manager.h"

namespace kiro::pipe {

using namespace engine;

namespace {

constexpr int CARRIED_ORDER = 10;
constexpr int FRAMES_TO_DECIDE = 3;

void SendToToolbar(Object& piece) {
    piece.localPosition.y += PARKING_HEIGHT;
    for (PipeGameSpriteTile* part : PipeGameSpriteTile::PartsOf(piece)) part->DisableConnectors();
    PipeGameToolbar::Get().AddTool(piece.Get<PipeGameSpriteTile>().Data());
}

}  // namespace

bool PipeGameIngameController::SetSelectedTile(Object& piece, bool fromToolbar, int finger) {
    if (selectedTile) return false;
    selectedTile = piece;
    selectedTileOriginPos = piece.localPosition;
    selectedTileComesFromToolbar = fromToolbar;
    carryingFinger = finger;
    piece.order = CARRIED_ORDER;
    for (PipeGameSpriteTile* part : PipeGameSpriteTile::PartsOf(piece)) part->DisableConnectors();
    PipeGameSoundManager::Get().Play(Sound::TakePipe);
    return true;
}

Vec3 PipeGameIngameController::CalcGridPos(Vec3 position) {
    return NearestCell(position);
}

void PipeGameIngameController::OnFrame() {
    if (!carryingFinger) return;
    const auto& touches = Input::Get().Touches();
    const auto touch = std::ranges::find(touches, *carryingFinger, &Touch::finger);
    if (touch != touches.end()) {
        const Vec3 finger{Canvas::FromPixel(touch->position), 0};
        selectedTile->localPosition = selectedTile->Parent()->ToLocal(finger) + DragOffset;
        GridHolder->SetActive(true);
    }
    // A touch that has vanished without an ENDED phase drops the piece too, where it last was.
    if (touch == touches.end() || touch->phase == TouchPhase::ENDED) Drop();
}

void PipeGameIngameController::Drop() {
    carryingFinger.reset();
    // Snapped before the board is tested, so Decide judges the cell and not the finger: x 3.1
    // becomes 4, and 3, on the line between two cells, becomes 2.
    selectedTile->localPosition = CalcGridPos({Vec2{selectedTile->localPosition}, 0});
    StartRoutine(CheckPos());
    PipeGameSoundManager::Get().Play(Sound::PlacePipe);
}

Routine PipeGameIngameController::CheckPos() {
    for (int frame = 0; frame < FRAMES_TO_DECIDE; ++frame) co_await EndOfFrame{};
    // Has to come before Decide, because a piece that goes to the toolbar gets its connectors
    // disabled again there.
    for (PipeGameSpriteTile* part : PipeGameSpriteTile::PartsOf(*selectedTile)) part->EnableConnectors();
    Decide();
    selectedTile->order.reset();
    selectedTile = nullptr;
    GridHolder->SetActive(false);
}

void PipeGameIngameController::Decide() {
    Object& dropped = *selectedTile;
    if (!BoardArea().Contains(dropped.localPosition)) return SendToToolbar(dropped);

    const auto& part = dropped.Get<PipeGameSpriteTile>();
    if (!part.IsInDeadZone()) return;

    // One of the two has to leave the cell, for the place where the dropped piece came from.
    Object& resident = *part.GetDeadzoneCollider().front();
    // A fixed resident stays, and the dropped piece returns to where it was. Otherwise a piece
    // moved on the board swaps places with the resident, and one from the toolbar sends the
    // resident there.
    Object& leaving = resident.Get<PipeGameSpriteTile>().IsFix() ? dropped : resident;
    if (selectedTileComesFromToolbar) {
        SendToToolbar(leaving);
    } else {
        leaving.localPosition = selectedTileOriginPos;
    }
}

}  // namespace kiro::pipe
