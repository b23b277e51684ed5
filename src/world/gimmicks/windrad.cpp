/*
 * Turns the wind wheels frame by frame, and on a touch plays a wheel's tone and whirls it for a
 * moment.
 */
#include "world/gimmicks/windrad.h"

#include "analytics/webtrekk_manager.h"
#include "engine/core/chance.h"
#include "engine/core/clock.h"

namespace kiro::world {

using namespace engine;

void WindOrgel::PlaySound(int i) {
    if (i >= 0 && i < std::ssize(sounds)) Owner().Get<AudioSource>().PlayOnce(sounds[i]);
}

void Windrad::OnStart() {
    constexpr float BOOST = 400;
    // The speed to which a whirl returns: a draw of 2 on a speed of 50 gives 60, and 460 for the
    // whirl.
    speedOrigin = speed + static_cast<float>(5 * RandomInt(0, 3));
    maxSpeed = speedOrigin + BOOST;
}

void Windrad::OnFrame() {
    // Normalized each time, because rounding errors would otherwise build up in the rotation.
    Rotor->localRotation = glm::normalize(Rotor->localRotation * AngleAxis(-speed * FrameTime(), FORWARD));
}

void Windrad::OnTouch() {
    constexpr float WHIRL_SECONDS = 0.6f;
    orgel->PlaySound(ton);
    speed = maxSpeed;
    // The latest touch counts: touches at 0 and 0.4 seconds keep the wheel whirling until 1.0.
    reset.Stop();
    reset = CallLater(WHIRL_SECONDS, [this] { speed = speedOrigin; });
    WebtrekkManager::Get().TrackWindorgel();
}

}  // namespace kiro::world
