#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "world/character/kiro_input_controller.h"
#include "world/character/kiro_sound_manager.h"

namespace kiro::world {

/// The size of Kiro's puppet wherever he walks.
inline constexpr float KIRO_SCALE = 0.85f;

/// The walking Kiro of a scene, and the camera that follows him.
struct Character {
    KiroInputController& controller;
    KiroPuppet& puppet;
    KiroSoundManager& sounds;
    engine::SpriteRenderer& shadow;
    engine::Camera& camera;
};

/// Add him before all that follows him or the camera: they take their steps in the order of their making.
Character AddKiro(engine::Object& scene);

/// The same Kiro in his rocket.
Character AddRocketKiro(engine::Object& scene);

/// What he wears and stands on when he skates.
struct SkateGear {
    engine::Ref<engine::Object> board, helmet;
};

/// Puts a board under a puppet's feet, which must be `BOARD_HEIGHT` above the ground.
SkateGear AddSkateGear(KiroPuppet& puppet);
inline constexpr float BOARD_HEIGHT = 0.36f;

}  // namespace kiro::world
