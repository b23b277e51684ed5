#pragma once

#include <deque>
#include <vector>

#include "engine/graphics/displayed.h"

namespace engine {

/// A line through points, turned to the camera.
class Line : public Graphic {
public:
    /// In the object's space, as is the width.
    std::vector<Vec3> points;
    float width = 0.1f;

    void Paint(Painter& painter) const override;
};

/// The fading track that its object leaves in the world. Switching it off wipes the track.
class Trail : public Graphic {
public:
    /// Seconds until a point has faded.
    float time = 0.5f;
    float width = 0.2f;
    float endWidth = 0;

    void Clear() { track.clear(); }
    void Paint(Painter& painter) const override;

private:
    struct Mark {
        Vec3 position;
        float age;
    };

    void OnLateFrame() override;
    void OnDisable() override { Clear(); }

    std::deque<Mark> track;
};

}  // namespace engine
