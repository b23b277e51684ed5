#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

// What moves around the themes, and has nothing to do with them.
namespace kiro::holodeck {

/// A streak that flies across an opening theme, with the trails below its object.
class Holodeck2DLaser : public engine::Component {
public:
    float baseSpeed = 20;
    /// Flies down instead of to the right.
    bool isVertical = false;

    void Trigger() { StartRoutine(TriggerSequence()); }

private:
    engine::Routine TriggerSequence();
    void OnFrame() override;
    void ShowTrails(bool show);

    float speed = 0;
    bool flying = false;
};

/// Fires all the streaks at once.
class Holodeck2DLaserController : public engine::Component {
public:
    std::vector<engine::Ref<Holodeck2DLaser>> all2DLaser;

    void Trigger();
};

/// Sweeps a laser again and again, each time in another place.
class HolodeckLaserController : public engine::Component {
public:
    /// The heights of a flat sweep, the depths of a horizontal one, or the x of a vertical one.
    std::vector<float> laserPositions;
    engine::Ref<engine::Animator> anim;
    bool isHorizontal = false;
    bool is2D = false;

private:
    void OnStart() override;
    void OnFrame() override;

    float timer = 2;
};

/// Makes Kiro peek in from one side or the other.
class HolodeckKiroController : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    /// What is mirrored to bring him to the other side.
    engine::Ref<engine::Object> sprite;

private:
    void OnStart() override { StartRoutine(KiroAnimSequence()); }
    engine::Routine KiroAnimSequence();
};

/// The spinning sign that shows while an article loads.
class HolodeckPreloader : public engine::Component {
public:
    /// Degrees a second.
    float speed = 2;

private:
    void OnFrame() override;
};

}  // namespace kiro::holodeck
