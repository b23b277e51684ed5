/*
 * Hangs a particle emitter with a fixed style on a box without size at the bottom of the parent.
 */
#include "app/widgets/confetti.h"

#include "app/widgets/kit.h"

namespace kiro {

ParticleEmitter& AddConfetti(Object& parent) {
    using namespace palette;
    // Gravity turns the pieces within their life: even without drag, one rising at 800 would stop
    // after 800 / 650, about 1.2 seconds, and the shortest life is 1.8.
    return AddBox(parent, "Confetti", anchor::BOTTOM, {0, 0}, {0, 0})
        .Add<ParticleEmitter>(
            ParticleStyle{.sprites = {"app/scenery/white_star", "app/scenery/white_sparkle"},
                          .colors = {CORAL, SUN, LAGOON, BERRY_TINT, MEADOW, PAPER},
                          .burst = 80,
                          .area = {1500, 0, 0},
                          .spread = 18,
                          .speed = {800, 1900},
                          .life = {1.8f, 3},
                          .size = {30, 64},
                          .spin = {-240, 240},
                          .gravity = {0, -650, 0},
                          .drag = 0.9f,
                          .followObject = true});
}

}  // namespace kiro
