#pragma once

#include "engine/physics/collider.h"

// The measures and drawing orders that the pieces of the wakeboard scene share.
namespace kiro::small {

/// The rider and the elephant each have their own water line and obstacles, and pass the other's.
struct Lane {
    int layer;
    float waterLine;

    void Admit(engine::Collider& collider) const {
        collider.layer = layer;
        collider.mask = engine::MaskOf(layer);
    }
};

inline constexpr Lane RIDER_LANE{1, -2.7f};
inline constexpr Lane ELEPHANT_LANE{2, -3.4f};

/// Far enough along to hold the longest track and what can be seen from its goal.
inline constexpr float LAKE_END = 640;

namespace lake_order {
enum : int {
    SKY,
    SHORE,
    LAKE,
    FAR_BOAT,
    OBSTACLES,
    RIDER,
    STILL_WATER,
    ELEPHANT,
    WATER_BODY,
    MOVING_WATER,
    SPRAY
};
}

}  // namespace kiro::small
