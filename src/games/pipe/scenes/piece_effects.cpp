/*
 * Reads the state of pieces and the current drag to draw bubbles, choose the drinkers' faces and
 * place the landing mark, without changing that state.
 */
#include "games/pipe/scenes/piece_effects.h"

#include "engine/graphics/painter.h"
#include "games/pipe/board/board_space.h"
#include "games/pipe/board/pipe_game_ingame_controller.h"

namespace kiro::pipe {

void Bubbles::Paint(Painter& painter) const {
    constexpr double HALF_CELLS_PER_SECOND = 1.3;
    constexpr Vec2 SIZE{0.22f};
    if (!part->inflow) return;
    // Runs from 0 to 1 and starts again. The remainder is taken in double, so the motion stays
    // smooth when the clock has grown large.
    const auto travelled = static_cast<float>(std::fmod(Clock::Get().Time() * HALF_CELLS_PER_SECOND, 1));
    for (const PipeGameConnector& connector : part->Connectors) {
        const bool inwards = connector.GetOther() == part->inflow->from.Get();
        // At 0.3 travelled, the feeding end's bubble is still 0.7 of the way out, the others 0.3.
        const Vec2 place =
            Lerp(middle, Direction(connector.UnturnedSide()), inwards ? 1 - travelled : travelled);
        painter.Picture(bubble, Rect::Around(place, SIZE), color);
    }
}

void Drinker::OnLateFrame() {
    const auto& target = Owner().Get<PipeGameSpriteTile>();
    // Another colour flowing in leaves the creature thirsty.
    const bool served = target.inflow && target.inflow->color == target.GetColorForInt();
    face->sprite = served ? content : thirsty;
    animator->SetFlag("Served", served);
}

void Aim::OnLateFrame() {
    const Object* piece = PipeGameIngameController::Get().GetSelectedTile();
    if (!piece) return;
    Owner().localPosition = NearestCell(piece->localPosition);
    Owner().Get<Graphic>().SetEnabled(BoardArea().Contains(Owner().localPosition));
}

}  // namespace kiro::pipe
