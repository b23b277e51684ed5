#pragma once

#include "engine/animation/animator.h"
#include "engine/core/lasting.h"
#include "engine/input/touch_area.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/robot/order.h"

namespace kiro::robot {

/// Of the container whose slots take no F1 tile.
inline constexpr std::string_view FUNCTION_REGISTER_TAG = "FunctionRegister";

/// A command tile. It can be dragged to another slot, and lights up while the robot obeys it.
class DizoZodoRegisterEntry : public engine::Component {
public:
    static std::string RegisterTypeToString(Order type);

    engine::Ref<engine::Image> image, activeImage;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Label> label;

    void SetRegisterType(Order t);
    Order GetRegisterType() const { return type; }
    engine::Image& GetImage() const { return *image; }
    engine::Image& GetActiveImage() const { return *activeImage; }
    void SetDragHolderParent(engine::Object& parent) { dragHolderParent = parent; }
    /// How long `HighlightFunction` lasts, in half seconds.
    void SetFunctionChildCount(int count) { functionChildCount = count; }

    void Delete();
    void Highlight();
    void HighlightFunction();

    void OnBeginDrag(const engine::Pointer& pointer);
    void OnDrag(const engine::Pointer& pointer);
    void OnEndDrag(const engine::Pointer& pointer);

private:
    friend class RBRegisterEntrySlot;

    bool IsDragged() const { return itemBeingDraged->Get() == this; }

    static inline engine::Lasting<engine::Ref<DizoZodoRegisterEntry>> itemBeingDraged;
    engine::Ref<engine::Object> startParent, dragHolderParent;
    engine::RoutineHandle functionHighlight;
    int functionChildCount = 0;
    Order type = Order::FORWARD;
};

/// A place for one tile, which is its only child.
class RBRegisterEntrySlot : public engine::Component {
public:
    /// Its tile, or null.
    DizoZodoRegisterEntry* item() const;
    void Take(DizoZodoRegisterEntry& tile);
    /// The dragged tile changes places with this slot's.
    void OnDrop(const engine::Pointer& pointer);

private:
    bool Accepts(const DizoZodoRegisterEntry& tile) const;
};

}  // namespace kiro::robot
