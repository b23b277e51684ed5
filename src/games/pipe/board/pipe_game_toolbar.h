#pragma once

#include <vector>

#include "engine/scene/scene_singleton.h"
#include "engine/ui/label.h"
#include "games/pipe/data/pipe_game_level.h"
#include "games/pipe/data/shapes.h"

namespace kiro::pipe {

/// One counter of the toolbar: it stands for the parked pieces of one shape that are open on the same sides.
class PipeGameToolbarItem : public engine::Component {
public:
    PipeGameToolbarItem(const PipeShape& counted, int rotation) : shape(counted), myRotation(rotation) {}

    engine::Ref<engine::Label> counterText;

    bool Counts(const PipeGameTile& tile) const;
    void Increase() { SetCount(count + 1); }
    void Decrease() { SetCount(count - 1); }
    /// Hands one of its pieces to the finger that has pressed it.
    void OnPointerDown(int finger);

private:
    void OnWake() override { SetCount(count); }
    void SetCount(int newCount);

    PipeShape shape;
    int myRotation;
    int count = 0;
};

/// Counts the parked pieces by shape and turn, and hands them out.
class PipeGameToolbar : public engine::SceneSingleton<PipeGameToolbar> {
public:
    /// The board, whose children are the pieces.
    engine::Ref<engine::Object> tilesHolder;
    std::vector<engine::Ref<PipeGameToolbarItem>> allItems;

    void InitToolbar(const std::vector<PipeGameTile>& tiles);
    void AddTool(const PipeGameTile& tile);
    /// Gives the finger the first parked piece that the counter stands for; says whether it could.
    bool CreateItem(const PipeGameToolbarItem& counter, int finger);
};

}  // namespace kiro::pipe
