/*
 * Works out which pipe ends meet, from where the parts lie now. UpdateContacts first gathers the
 * open ends as Mouths, then looks up the Mouth that faces each of them, and Touch passes on to the
 * parent part only what has changed.
 */
#include "games/pipe/board/pipe_game_connector.h"

#include <map>

#include "games/pipe/board/board_space.h"
#include "games/pipe/board/pipe_game_sprite_tile.h"

namespace kiro::pipe {
namespace {

/// Where a pipe end lies on the board, and which way it is open.
struct Mouth {
    int x;
    int y;
    Sides facing;

    Mouth Counterpart() const { return {x, y, TurnedClockwise(facing, 2)}; }
    auto operator<=>(const Mouth&) const = default;
};

std::optional<Mouth> MouthOf(const PipeGameConnector& connector) {
    const PipeGameSpriteTile& part = connector.GetParentTile();
    const int rotation = part.Data().Rotation();
    // A piece in the middle of a turn is not at a whole quarter, so its ends count as closed until
    // it rests.
    if (!connector.enabled || !part.Owner().Active() || rotation % QUARTER_TURN != 0) return {};
    const Sides facing = TurnedClockwise(connector.UnturnedSide(), rotation / QUARTER_TURN);
    // The middle of the cell's edge, rounded so that two neighbours get exactly the same point:
    // the right end of a cell at (0, 0) and the left end of one at (2, 0) both give (1, 0).
    const engine::IVec2 edge =
        glm::round(engine::Vec2{part.Owner().localPosition} + Direction(facing) * (CELL_SIZE / 2));
    return Mouth{edge.x, edge.y, facing};
}

}  // namespace

void PipeGameConnector::UpdateContacts(std::span<const engine::Ref<PipeGameSpriteTile>> parts) {
    std::map<Mouth, PipeGameConnector*> open;
    for (const auto& part : parts) {
        for (PipeGameConnector& connector : part->Connectors) {
            if (const auto mouth = MouthOf(connector)) {
                open.emplace(*mouth, &connector);
            } else {
                connector.Touch(nullptr);
            }
        }
    }
    for (const auto& [mouth, connector] : open) {
        const auto facing = open.find(mouth.Counterpart());
        connector->Touch(facing == open.end() ? nullptr : facing->second->myParent);
    }
}

void PipeGameConnector::Touch(PipeGameSpriteTile* other) {
    if (other == GetOther()) return;
    // The old contact ends before the new one begins, even when one part directly replaces
    // another.
    if (m_other) myParent->HandleLooseConnection();
    m_other = other;
    if (m_other) myParent->HandleConnection();
}

}  // namespace kiro::pipe
