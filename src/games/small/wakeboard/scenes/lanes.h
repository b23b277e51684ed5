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

/// The loops that play while the run waits (the rider's ride, the boat's rocking, the tapping hand) and the
/// spray take this many poses a second, on the beat that all slow motions share: between beats only the
/// flowing water changes the picture.
inline constexpr float POSES_PER_SECOND = 20;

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
