#include "games/small/asteroids/asteroid.h"

#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/graphics/mesh_renderer.h"

namespace kiro::small {

using namespace engine;

void Asteroid::OnStart() {
    constexpr int FASTEST_SPIN = 10;
    audioSource = Owner().Add<AudioSource>();
    m_fromIntensity = m_light->color.a;
    m_renderer = Owner().FindBelow<MeshRenderer>();
    ShowLit(0, m_fromIntensity);
    for (int axis = 0; axis < 3; ++axis)
        m_rotation[axis] = static_cast<float>(RandomInt(-FASTEST_SPIN, FASTEST_SPIN));
}

void Asteroid::OnFrame() {
    Owner().localRotation = glm::normalize(Owner().localRotation * Euler(m_rotation * FrameTime()));
}

void Asteroid::Blink(float duration) {
    audioSource->PlayOnce(sound);
    StartRoutine(Flash(duration, m_fromIntensity));
}

}  // namespace kiro::small
