/*
 * Moves the cockpit's lights, camera, clouds and pilots by chance. The lamps and the pilots count
 * a timer down by the frame time and draw a new pause when it runs out, while the camera is placed
 * anew in every frame.
 */
#include "timemachine/cockpit_effects.h"

#include "engine/core/chance.h"
#include "engine/core/clock.h"

namespace kiro::timemachine {

using namespace engine;

namespace {

float FlickerPause() {
    return RandomFloat(0.2f, 1.2f);
}

// The same light may be drawn twice, so `draws` is an upper limit.
void LightSome(const std::vector<Ref<Object>>& lights, int draws) {
    for (const auto& light : lights) light->SetActive(false);
    while (draws-- > 0) RandomItem(lights)->SetActive(true);
}

Vec3 RandomPointInBall() {
    for (;;) {
        const Vec3 point{RandomFloat(-1, 1), RandomFloat(-1, 1), RandomFloat(-1, 1)};
        // Points in the cube's corners are thrown away, which spreads the rest evenly over the
        // ball.
        if (glm::length(point) <= 1) return point;
    }
}

}  // namespace

void ZQ_CockpitLampen::OnStart() {
    timer = FlickerPause();
    lampCount = RandomInt(1, std::ssize(Lampen));
    instrumentCount = RandomInt(1, std::ssize(Instrumente));
}

void ZQ_CockpitLampen::OnFrame() {
    if (!playing) return;
    timer -= FrameTime();
    if (timer > 0) return;

    LightSome(Lampen, lampCount);
    LightSome(Instrumente, instrumentCount);
    timer = FlickerPause();
    lampCount = RandomInt(1, std::ssize(Lampen) + 1);
    instrumentCount = RandomInt(0, std::ssize(Instrumente) + 1);
}

void ZQ_Screenshake::OnFrame() {
    // The position is set, not added to, so the camera returns to the origin when the shaking
    // ends.
    cam->localPosition = shake > 0 || shakeOn ? RandomPointInBall() * shakeAmount : Vec3{0};
    shake = std::max(shake - FrameTime() * decreaseFactor, 0.f);
}

void ZQ_WolkeController::OnStart() {
    // Truncation goes towards zero: with steps of 4, 10.5 becomes 8 and -10.5 becomes -8.
    Owner().localPosition.x = stepSize * std::trunc(RandomFloat(minX, maxX) / stepSize);
}

void ZQ_WolkeController::NewRandomPos() {
    Owner().localPosition.x = RandomFloat(minX, maxX);
}

void ZQ_PilotenController::OnStart() {
    timer = RandomInt(1, 5);
}

void ZQ_PilotenController::OnFrame() {
    timer -= FrameTime();
    if (timer >= 0) return;
    timer = RandomInt(10, 18);
    RandomItem(Piloten)->SetTrigger("gucken");
}

}  // namespace kiro::timemachine
