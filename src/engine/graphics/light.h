#pragma once

#include "engine/core/color.h"
#include "engine/core/listed.h"
#include "engine/scene/object.h"

namespace engine {

/// Sunlight and the light of the sky.
struct Lighting {
    Vec3 direction = glm::normalize(Vec3{0.35f, -0.8f, 0.5f});
    Color direct{0.44f, 0.43f, 0.36f};
    Color ambient{0.62f, 0.62f, 0.7f};

    Color On(Vec3 normal) const {
        return (ambient + direct * std::max(-glm::dot(normal, direction), 0.f)).WithAlpha(1);
    }
};

/// Lights the scene's meshes along its object's forward.
class Light : public Component, public Listed<Light> {
public:
    Color direct = Lighting{}.direct;
    Color ambient = Lighting{}.ambient;

    /// That of the newest active light; without one, daylight from the upper left.
    static Lighting OfScene() {
        Lighting lighting;
        ForEach([&](const Light& light) {
            if (light.IsActive()) lighting = {light.Owner().Forward(), light.direct, light.ambient};
        });
        return lighting;
    }
};

}  // namespace engine
