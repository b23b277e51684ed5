#include "games/small/asteroids/asteroid.h"

#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/displayed.h"
#include "engine/graphics/mesh_renderer.h"

namespace kiro::small {

using namespace engine;

void Asteroid::OnStart() {
    constexpr int FASTEST_SPIN = 10;
    audioSource = Owner().Add<AudioSource>();
    m_fromIntensity = m_light->color.a;
    auto rock = Owner().FindBelow<MeshRenderer>();
    m_renderer = rock;
    for (const Mesh::Vertex& vertex : rock->mesh->vertices)
        m_reach = std::max(m_reach, glm::length(vertex.position * rock->Owner().WorldScale()));
    m_turned = Owner().localRotation;
    ShowLit(0, m_fromIntensity);
    for (int axis = 0; axis < 3; ++axis)
        m_rotation[axis] = static_cast<float>(RandomInt(-FASTEST_SPIN, FASTEST_SPIN));
}

void Asteroid::OnFrame() {
    m_turned = glm::normalize(m_turned * Euler(m_rotation * FrameTime()));
    // Shown once the rock's farthest point has moved a pixel, on the beat that the other slow motions share:
    // the spin is slow, and so changes the picture only now and then, and all five rocks on the same frames.
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const View view = camera->CurrentView();
    const Vec3 centre = Owner().Position();
    const float pixels =
        glm::distance(view.ToPixel(centre), view.ToPixel(centre + view.facing * RIGHT * m_reach));
    const float turned = glm::angle(glm::inverse(Owner().localRotation) * m_turned);
    if (turned * pixels >= 1 && PixelSteps::OnBeat()) Owner().localRotation = m_turned;
}

void Asteroid::Blink(float duration) {
    audioSource->PlayOnce(sound);
    StartRoutine(Flash(duration, m_fromIntensity));
}

}  // namespace kiro::small
