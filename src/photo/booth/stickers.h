#pragma once

#include <string>

#include "engine/scene/scene_catalogue.h"
#include "engine/ui/scroll_view.h"
#include "photo/booth/editing_tools.h"

namespace kiro::photo {

/// A sticker on the photo. It follows a finger that touches it; let go outside the photo, it is gone.
class PhotoGamePlacedItem : public engine::Component {
public:
    /// In world units; its right and top edges are outside.
    static inline const engine::Rect area{{-4, -2.23f}, {3.88f, 3.86f}};

    void CheckPlacement();

private:
    void OnWake() override;
    void OnTouch() override;
    void OnFrame() override;
    void Drop();

    bool draged = false;
};

/// The scrolling row of stickers. It makes the copy that a press pulls out, and owns all that are placed.
class PhotoGameToolbar : public engine::Component {
public:
    static constexpr const char* TAG = "PhotoGameToolbar";

    engine::Ref<engine::ScrollView> toolbar;
    /// The drawing order of the next sticker.
    int OrderInLayoutOffset = 20;

    /// The template must give its object a touch area and a `PhotoGamePlacedItem`.
    void CreateItem(const engine::Template& itemTemplate);
    void ClearPlacedItems();

private:
    void OnFrame() override;

    bool dragging = false;
    engine::Ref<engine::Object> currentItem;
    engine::Ref<engine::Object> placedItemsHolder;
};

/// An entry of the toolbar.
class PhotoGameItem : public engine::Component {
public:
    engine::Template itemTemplate;

private:
    void OnTouch() override;
};

}  // namespace kiro::photo
