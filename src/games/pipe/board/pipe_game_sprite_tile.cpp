/*
 * Sets up pieces from tile data and answers questions about where they lie. The `InitWithTile`
 * variants go through `PutOnCell`, which places and turns the piece and switches its pipe ends.
 * `IsParked` then works from the height of the piece rather than from a flag.
 */
#include "games/pipe/board/pipe_game_sprite_tile.h"

#include "games/pipe/board/board_space.h"

namespace kiro::pipe {

using namespace engine;

PipeGameSpriteTile::PipeGameSpriteTile(Sides openings, int numberInPiece) : m_info(numberInPiece) {
    for (Side side : SIDES) {
        if (openings & side) Connectors.emplace_back(*this, side);
    }
    RequieredConnections = static_cast<int>(Connectors.size());
}

std::vector<PipeGameSpriteTile*> PipeGameSpriteTile::PartsOf(const Object& piece) {
    std::vector<PipeGameSpriteTile*> parts;
    for (const auto& component : piece.Components()) {
        if (auto* part = dynamic_cast<PipeGameSpriteTile*>(component.get())) parts.push_back(part);
    }
    return parts;
}

void PipeGameSpriteTile::InitWithTile(const PipeGameTile& tile) {
    PutOnCell(tile, tile.Type() == REQUIRED);
    FixedImage->SetEnabled(m_IsFix);
    // The lift has to follow `PutOnCell`, which overwrites the whole position.
    if (!m_IsFix) Owner().localPosition.y += PARKING_HEIGHT;
}

// The tile is stored first because `HandleSpecial` may read it back: a terminal picks its colour
// from `Data()`.
void PipeGameSpriteTile::PutOnCell(const PipeGameTile& tile, bool fixed) {
    m_tile = tile;
    m_IsFix = fixed;
    Owner().localPosition = CellPosition(tile.PosX(), tile.PosY());
    Owner().SetAngle(-static_cast<float>(tile.Rotation()));
    SwitchConnectors(fixed);
    HandleSpecial(tile.Special());
}

bool PipeGameSpriteTile::IsParked() const {
    return Owner().localPosition.y >= PARKING_HEIGHT / 2;
}

std::vector<Object*> PipeGameSpriteTile::GetDeadzoneCollider() const {
    std::vector<Object*> pieces = Owner().Parent()->Children();
    // Two pieces share a cell when their positions round to the same one, so a piece need not lie
    // exactly on it.
    std::erase_if(pieces, [&](const Object* piece) {
        return piece == &Owner() || NearestCell(piece->localPosition) != NearestCell(Owner().localPosition);
    });
    return pieces;
}

void PipeGameSpriteTile::SwitchConnectors(bool enable) {
    for (PipeGameConnector& connector : Connectors) connector.enabled = enable;
}

void PipeGameAnschlussTile::InitWithTile(const PipeGameTile& tile) {
    PutOnCell(tile, true);
}

Color PipeGameAnschlussTile::GetColorForInt() const {
    constexpr Color GREY{0.5f, 0.5f, 0.5f};
    // Special 1 picks `colors[0]`; with four colours, 0 and 5 both give grey.
    return HasColor() ? colors[Data().Special() - 1] : GREY;
}

}  // namespace kiro::pipe
