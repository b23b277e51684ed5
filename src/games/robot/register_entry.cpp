/*
 * Lets command tiles be dragged between slots. Picking a tile up records it in a reference that
 * all tiles share and hangs it under the drag holder; a slot it is dropped on may then take it,
 * swapping tiles if it is full. The end of the drag must come after the drop: it clears the shared
 * reference, and a tile still under the holder goes home.
 */
#include "games/robot/register_entry.h"

#include "app/frame/menu_sound_manager.h"

namespace kiro::robot {

using namespace engine;

namespace {

constexpr float SECONDS_PER_FUNCTION_SLOT = 0.5f;
constexpr float LIFTED_SCALE = 1.2f;

}  // namespace

// JUMP_PAD has the same value as FUNCTION, so it reads "F1" too; TURBINE and END give "ERROR".
std::string DizoZodoRegisterEntry::RegisterTypeToString(Order type) {
    switch (type) {
        case Order::FORWARD: return "FOR";
        case Order::BACKWARD: return "BACK";
        case Order::TURN_LEFT: return "TURN LEFT";
        case Order::TURN_RIGHT: return "TURN RIGHT";
        case Order::JUMP: return "JUMP";
        case Order::FUNCTION: return "F1";
        case Order::U_TURN: return "U-Turn";
        default: return "ERROR";
    }
}

void DizoZodoRegisterEntry::SetRegisterType(Order t) {
    type = t;
    label->text = RegisterTypeToString(t);
}

void DizoZodoRegisterEntry::Delete() {
    MenuSoundManager::PlayButtonPressed();
    Owner().Destroy();
}

void DizoZodoRegisterEntry::Highlight() {
    animator->SetTrigger("Highlight");
}

void DizoZodoRegisterEntry::HighlightFunction() {
    animator->SetFlag("HighlightFunction", true);
    // Without this, the timer of an earlier call would end the new highlight too soon. Three slots
    // last 1.5 seconds.
    functionHighlight.Stop();
    functionHighlight = CallLater(functionChildCount * SECONDS_PER_FUNCTION_SLOT,
                                  [this] { animator->SetFlag("HighlightFunction", false); });
}

void DizoZodoRegisterEntry::OnBeginDrag(const Pointer&) {
    if (*itemBeingDraged) return;
    itemBeingDraged = Ref{*this};
    startParent = Owner().Parent();
    Owner().SetParent(*dragHolderParent);
    Owner().SetScale(LIFTED_SCALE);
}

void DizoZodoRegisterEntry::OnDrag(const Pointer& pointer) {
    if (IsDragged()) Owner().SetPosition(pointer.WorldOn(*dragHolderParent));
}

void DizoZodoRegisterEntry::OnEndDrag(const Pointer&) {
    if (!IsDragged()) return;
    // Cleared before the early return, so that the next drag can start even when a slot has taken
    // this tile.
    itemBeingDraged = Ref<DizoZodoRegisterEntry>{};
    if (Owner().Parent() != dragHolderParent.Get()) return;
    // A second finger may have filled its slot meanwhile.
    auto& home = startParent->Get<RBRegisterEntrySlot>();
    home.item() ? Owner().Destroy() : home.Take(*this);
}

DizoZodoRegisterEntry* RBRegisterEntrySlot::item() const {
    return Owner().ChildCount() > 0 ? Owner().Child(0).Find<DizoZodoRegisterEntry>() : nullptr;
}

// Doesn't look for a tile already here: callers make sure that the slot is empty. It also undoes
// the lifted scale.
void RBRegisterEntrySlot::Take(DizoZodoRegisterEntry& tile) {
    tile.Owner().SetParent(Owner(), false);
    tile.Owner().SetScale(1).localPosition = {};
}

bool RBRegisterEntrySlot::Accepts(const DizoZodoRegisterEntry& tile) const {
    return tile.GetRegisterType() != Order::FUNCTION || Owner().Parent()->tag != FUNCTION_REGISTER_TAG;
}

void RBRegisterEntrySlot::OnDrop(const Pointer& pointer) {
    auto* dragged = pointer.dragged ? pointer.dragged->Find<DizoZodoRegisterEntry>() : nullptr;
    if (!dragged || !dragged->IsDragged() || !Accepts(*dragged)) return;
    if (DizoZodoRegisterEntry* own = item()) {
        // The swap needs the origin to be still empty and to accept this slot's tile. Otherwise
        // nothing moves, and `OnEndDrag` deals with the dragged tile.
        auto& origin = dragged->startParent->Get<RBRegisterEntrySlot>();
        if (origin.item() || !origin.Accepts(*own)) return;
        origin.Take(*own);
    }
    Take(*dragged);
}

}  // namespace kiro::robot
