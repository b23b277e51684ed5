#pragma once

#include "engine/scene/object.h"

namespace kiro::world {

/// Lets the elephant look in now and then, from above or from below.
class ElefantWeltallHolder : public engine::Component {
public:
    engine::Ref<engine::Object> kiro;
    engine::Ref<engine::Object> elefant;
    /// The least and the greatest offset from Kiro.
    engine::Vec2 RandomXRange;
    /// The shortest and the longest time between two visits.
    engine::Vec2 RandomSpawnRange;
    engine::Vec3 FlipVec{-1, 1, 1};

    void DisableElefantDelayed(float delay);

private:
    void OnStart() override { WindUp(); }
    void OnFrame() override;
    void WindUp();
    void Appear();

    float spawnTimer = 0;
};

}  // namespace kiro::world
