#pragma once

#include <vector>

#include "engine/graphics/displayed.h"
#include "engine/graphics/view.h"

namespace engine {

class Camera;

/// Everything that shows at this moment, in the order in which it is drawn. Drawing walks it forwards, and a
/// touch backwards.
struct DisplayList {
    struct Item {
        const Displayed* what;
        /// Null for what only takes touches or affects others.
        const Graphic* graphic;
        DisplayState state;
    };

    /// What one camera shows, or (without one, and last) the screen canvases.
    struct Pass {
        const Camera* camera;
        View view;
        std::vector<const Item*> items;
        bool hasSolids = false;

        /// The pixels to which an item is confined.
        Rect Window(const Item& item) const;
    };

    enum class Holding {
        EVERYTHING,
        /// What takes touches and what affects it, without the graphics: for finding what a touch meets.
        TOUCHES,
    };

    explicit DisplayList(Holding held = Holding::EVERYTHING);
    DisplayList(const DisplayList&) = delete;

    /// The texts that can be seen, without markup.
    std::vector<std::string> VisibleTexts() const;

    std::vector<Item> items;
    std::vector<Pass> passes;

private:
    void Collect(const Object& object, DisplayState state);
    void AddPass(const Camera* camera);

    Holding holding;
};

}  // namespace engine
