#pragma once

#include "engine/scene/object.h"

namespace kiro::world {

/// A cloud that crosses the sky again and again, each time at a pace of its own.
class Wolke : public engine::Component {
public:
    /// The mean seconds of a crossing.
    float duration = 60;
    engine::Vec3 StartPos;
    engine::Vec3 EndPos;

private:
    void OnStart() override { StartRoutine(Cross()); }
    engine::Routine Cross();
};

/// Turns its object, the arm that carries the sun, to the hour at which the scene starts. What it carries
/// stays upright.
class Sonne : public engine::Component {
public:
    /// Degrees an hour.
    int rotStep = -15;

private:
    void OnStart() override;
};

}  // namespace kiro::world
