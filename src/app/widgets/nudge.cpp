/*
 * Runs two short gestures as a routine that offsets the object from a remembered rest pose. Play
 * records that pose, Move works each frame from it and not from the last frame, and Rest restores
 * it at the end, on a new gesture or when the component is disabled.
 */
#include "app/widgets/nudge.h"

#include "app/frame/menu_sound_manager.h"

namespace kiro {
namespace {

constexpr float SHAKE_SECONDS = 0.45f;
constexpr float SHAKE_DEGREES = 7;
constexpr float SHAKE_SWINGS = 3;
constexpr float NOD_SECONDS = 0.6f;
constexpr float NOD_SWINGS = 2;
/// Of the object's height, or in its parent's units when it has no box.
constexpr float NOD_SHARE = 0.06f;
constexpr float NOD_WITHOUT_BOX = 12;

}  // namespace

void Nudge::Play(Gesture gesture) {
    // A running gesture has to be undone before the pose is read, or a pose in mid-swing would
    // become the rest.
    if (moving.Running()) {
        moving.Stop();
        Rest();
    }
    restPosition = Owner().localPosition;
    restRotation = Owner().localRotation;
    moving = StartRoutine(Move(gesture));
}

void Nudge::OnDisable() {
    if (!moving.Running()) return;
    moving.Stop();
    Rest();
}

void Nudge::Rest() {
    Owner().localPosition = restPosition;
    Owner().localRotation = restRotation;
}

Routine Nudge::Move(Gesture gesture) {
    Object& object = Owner();
    const bool shake = gesture == Gesture::SHAKE;
    const float depth = object.size.y > 0 ? object.size.y * NOD_SHARE : NOD_WITHOUT_BOX;
    for (float t : Progress{shake ? SHAKE_SECONDS : NOD_SECONDS}) {
        // Each swing smaller than the one before, and none at the end.
        const float fading = 1 - t;
        if (shake) {
            // At t = 1/12 the sine is 1, which gives 7 * 11/12, about 6.4 degrees.
            object.localRotation =
                restRotation *
                AngleAxis(SHAKE_DEGREES * fading * std::sin(2 * PI * SHAKE_SWINGS * t), FORWARD);
        } else {
            // The absolute value turns both half waves into dips, so the object never rises above
            // its rest.
            object.localPosition =
                restPosition - Vec3{0, depth * fading * std::abs(std::sin(PI * NOD_SWINGS * t)), 0};
        }
        co_await NextFrame{};
    }
    Rest();
}

void Refuse(Object& object) {
    MenuSoundManager::PlayWrong();
    object.GetOrAdd<Nudge>().Play(Nudge::Gesture::SHAKE);
}

void Nod(Object& object) {
    object.GetOrAdd<Nudge>().Play(Nudge::Gesture::NOD);
}

}  // namespace kiro
