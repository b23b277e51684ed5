#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "engine/scene/scene_singleton.h"

namespace kiro::pipe {

/// Carries a piece along with the finger that took it, and decides what becomes of it when it is dropped.
class PipeGameIngameController : public engine::SceneSingleton<PipeGameIngameController> {
public:
    /// Nothing: a piece lies under the finger that carries it, and lands in the cell under it.
    engine::Vec3 DragOffset{};
    /// Shown while a piece is dragged.
    engine::Ref<engine::Object> GridHolder;

    /// Takes the piece, unless another is still being dragged or decided; says whether it did.
    bool SetSelectedTile(engine::Object& piece, bool fromToolbar, int finger);
    engine::Object* GetSelectedTile() const { return selectedTile.Get(); }
    static engine::Vec3 CalcGridPos(engine::Vec3 position);

private:
    void OnFrame() override;

    void Drop();
    engine::Routine CheckPos();
    void Decide();

    engine::Ref<engine::Object> selectedTile;
    engine::Vec3 selectedTileOriginPos;
    bool selectedTileComesFromToolbar = false;
    /// Until the piece is dropped.
    std::optional<int> carryingFinger;
};

}  // namespace kiro::pipe
