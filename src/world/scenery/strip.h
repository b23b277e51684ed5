#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kiro::world {

/// A layer of the circular world. Its things recur after `period`: each is kept at the place that is nearest
/// to the camera, so the world has no seam and nothing in it is built twice.
class Strip : public engine::Component {
public:
    /// The reach of a thing that must run even where nobody sees it.
    static constexpr float EVERYWHERE = INFINITY;

    explicit Strip(float length) : period(length) {}

    /// A new child that sleeps while it is more than `reach` outside the view. Only the strip may move it.
    engine::Object& Hold(std::string name, engine::Vec3 position, float reach);

private:
    struct Thing {
        engine::Ref<engine::Object> object;
        float x;
        float reach;
    };

    // The layout step comes after everything that moves the camera.
    void OnLayout() override;

    float period;
    std::vector<Thing> things;
};

}  // namespace kiro::world
