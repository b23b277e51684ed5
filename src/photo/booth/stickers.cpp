/*
 * Lets stickers be pulled out of the toolbar, dropped on the photo, picked up again and cleared
 * together. During the first drag the toolbar moves the new sticker; on later touches the sticker
 * follows the pointer itself. Both ways end in `CheckPlacement`, and both select the sticker for
 * the editing tools and show the delete area while the drag lasts.
 */
#include "photo/booth/stickers.h"

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "photo/booth/photo_main_menu.h"

namespace kiro::photo {

using namespace engine;

namespace {

void MoveToPointer(Object& sticker) {
    sticker.SetPosition({Vec2{Camera::Main()->ScreenToWorld(Input::Get().Pointer())}, 0});
}

}  // namespace

void PhotoGamePlacedItem::OnWake() {
    Owner().Get<TouchArea>().released += [this](const Pointer&) { Drop(); };
}

void PhotoGamePlacedItem::OnTouch() {
    Log("Clicked");
    draged = true;
    PhotoEditingToolbar::Get().SetCurrentItem(Owner());
    // The tools went with the last selected sticker; the touched one brings them back.
    PhotoEditingToolbar::Get().EnableTools();
    PhotoMainMenu::Get().SetDeleteAreaVisible(true);
    TrackDecorating("Drag Objekt");
}

void PhotoGamePlacedItem::OnFrame() {
    if (draged) MoveToPointer(Owner());
}

void PhotoGamePlacedItem::Drop() {
    Log("Drag");
    draged = false;
    CheckPlacement();
    PhotoMainMenu::Get().SetDeleteAreaVisible(false);
    TrackDecorating("Drop Objekt");
}

void PhotoGamePlacedItem::CheckPlacement() {
    const Vec2 at = Owner().Position();
    // Only the position counts, not the sticker's size. The two equality tests put the right and
    // top edges outside: at y = 0, x = 3.87 stays and x = 3.88 is destroyed.
    if (!area.Contains(at) || at.x == area.max.x || at.y == area.max.y) Owner().Destroy();
}

void PhotoGameToolbar::CreateItem(const Template& itemTemplate) {
    // A second finger would leave the first sticker lying wherever it is.
    if (std::exchange(dragging, true)) return;
    toolbar->interactable = false;
    // All stickers hang under one holder, so that destroying it clears them together. The order
    // counts up from 20, so a newer sticker lies over the older ones.
    if (!placedItemsHolder) placedItemsHolder = NewObject("Holder");
    currentItem =
        Stage::Get().Instantiate(itemTemplate, placedItemsHolder.Get()).SetOrder(OrderInLayoutOffset++);
    MoveToPointer(*currentItem);
    PhotoEditingToolbar::Get().SetCurrentItem(currentItem);
    PhotoEditingToolbar::Get().EnableTools();
    PhotoMainMenu::Get().SetDeleteAreaVisible(true);
    TrackDecorating("Neues Verkleidungsstück");
}

void PhotoGameToolbar::OnFrame() {
    if (!dragging) return;
    if (Input::Get().PointerHeld()) {
        // The sticker may be cleared while the finger still holds it; the release must be handled
        // all the same, or `dragging` would block the next sticker.
        if (currentItem) MoveToPointer(*currentItem);
        return;
    }
    dragging = false;
    toolbar->interactable = true;
    if (currentItem) currentItem->Get<PhotoGamePlacedItem>().CheckPlacement();
    PhotoMainMenu::Get().SetDeleteAreaVisible(false);
}

void PhotoGameToolbar::ClearPlacedItems() {
    if (!placedItemsHolder) return;
    // The member is emptied too, so the next `CreateItem` makes a new holder.
    std::exchange(placedItemsHolder, {})->Destroy();
    // A sticker that goes while it is held is never dropped.
    PhotoMainMenu::Get().DeleteArea->alpha = 0;
}

void PhotoGameItem::OnTouch() {
    Ref {
        Stage::Get().FindWithTag(PhotoGameToolbar::TAG)
        } -> Get<PhotoGameToolbar>().CreateItem(itemTemplate);
}

}  // namespace kiro::photo
