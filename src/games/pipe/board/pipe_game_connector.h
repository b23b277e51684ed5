#pragma once

#include <span>

#include "engine/core/ref.h"
#include "games/pipe/data/shapes.h"

namespace kiro::pipe {

class PipeGameSpriteTile;

/// One pipe end of a tile part. It touches the pipe end that faces it from the next cell.
class PipeGameConnector {
public:
    PipeGameConnector(PipeGameSpriteTile& parent, Sides unturnedSide)
        : side(unturnedSide), myParent(&parent) {}

    bool enabled = false;

    /// The side of the piece that it is on, before the piece is turned.
    Sides UnturnedSide() const { return side; }
    PipeGameSpriteTile& GetParentTile() const { return *myParent; }
    /// The part that it touches, or null.
    PipeGameSpriteTile* GetOther() const { return m_other.Get(); }

    /// Begins and ends the contacts between these parts, to match where they lie now.
    static void UpdateContacts(std::span<const engine::Ref<PipeGameSpriteTile>> parts);

private:
    void Touch(PipeGameSpriteTile* other);

    Sides side;
    PipeGameSpriteTile* myParent;
    engine::Ref<PipeGameSpriteTile> m_other;
};

}  // namespace kiro::pipe
