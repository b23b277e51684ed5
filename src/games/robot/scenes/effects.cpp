/*
 * Sets up particle effects for the board, each on a child object with a ParticleEmitter whose
 * style is fixed here. The sparkle's emitter goes back to the caller, who plays it when it is
 * wanted. The wind starts by itself, and the confetti has a controller on its own object, so
 * neither returns anything.
 */
#include "games/robot/scenes/effects.h"

#include "app/widgets/palette.h"
#include "games/robot/level_objects.h"

namespace kiro::robot {

using namespace engine;
using namespace palette;

ParticleEmitter& AddSparkle(Object& parent, Vec3 position) {
    return parent.AddChild("Sparkle", position)
        .Add<ParticleEmitter>(ParticleStyle{.sprites = {"robot/controls/sparkle"},
                                            .colors = {WHITE, SUN, BERRY_TINT},
                                            .burst = 18,
                                            .spread = 110,
                                            .spatial = true,
                                            .speed = {1.5f, 3},
                                            .life = {0.5f, 0.9f},
                                            .size = {0.18f, 0.36f},
                                            .drag = 0.9f});
}

void AddWind(Object& parent, float length) {
    // The life follows from length and speed, so that a streak dies where the wind ends: a length
    // of 7 gives 7 / 3.5 = 2 seconds. This holds because the style gives one speed and no drag;
    // with a range of speeds the streaks would end at different distances.
    constexpr float SPEED = 3.5f;
    parent.AddChild("Wind", FORWARD * 0.4f)
        .Add<ParticleEmitter>(ParticleStyle{.colors = {WHITE},
                                            .perSecond = 18,
                                            .playOnStart = true,
                                            .area = {0.6f, 0.5f, 0},
                                            .direction = FORWARD,
                                            .speed = {SPEED},
                                            .life = {length / SPEED},
                                            .size = {0.05f, 0.08f},
                                            .stretch = 0.16f,
                                            .posesPerSecond = IDLE_POSES_PER_SECOND});
}

void AddConfetti(Object& scene) {
    Object& confetti = scene.AddChild("Confetti");
    // On top of the burst of 120, 70 a second for 2.5 seconds add about 175 pieces. The last ones
    // live for at most 3.5 seconds, so the effect is over about 6 seconds after it starts.
    confetti.Add<ParticleEmitter>(ParticleStyle{.sprites = {"robot/controls/confetto"},
                                                .colors = {CORAL, SUN, MEADOW, SEA, BERRY, PAPER},
                                                .perSecond = 70,
                                                .burst = 120,
                                                .duration = 2.5f,
                                                .area = {6, 0, 1},
                                                .spread = 18,
                                                .speed = {6, 12},
                                                .life = {2.5f, 3.5f},
                                                .size = {0.08f, 0.14f},
                                                .spin = {-400, 400},
                                                .gravity = UP * -4.f,
                                                .drag = 0.7f});
    confetti.Add<DizoZodoConfettiController>();
}

}  // namespace kiro::robot
