#pragma once

#include "engine/graphics/display_list.h"
#include "engine/input/touch_area.h"

namespace engine {

/// Which touch area lies where on the screen, at the moment it is made.
class TouchMap {
public:
    struct Hit {
        Ref<TouchArea> area;
        /// Whether the area and the groups above it are interactable.
        bool answers = false;
        /// It is on a screen canvas, not in the world.
        bool onScreen = false;
        View view;
    };

    struct Target {
        Ref<Object> object;
        Rect pixels;
    };

    TouchMap();

    /// The topmost area at a pixel, passing over those within `ignored`.
    Hit At(Vec2 pixel, const Object* ignored = nullptr) const;
    /// The areas that a touch at their centre reaches, in reading order.
    std::vector<Target> Targets() const;

private:
    struct Entry {
        TouchArea* area;
        const DisplayList::Pass* pass;
        const DisplayList::Item* item;
    };

    DisplayList list{DisplayList::Holding::TOUCHES};
    /// Topmost first.
    std::vector<Entry> entries;
};

}  // namespace engine
