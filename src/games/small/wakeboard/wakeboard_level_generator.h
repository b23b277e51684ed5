#pragma once

#include "app/widgets/object_pool.h"
#include "engine/core/lasting.h"

namespace kiro::small {

/// Chooses the run's track, sets the goal at its end and puts out its obstacles as the rider comes near.
class WakeboardLevelGenerator : public engine::Component {
public:
    /// Off, the next training run rides `generatedMap` again.
    static inline engine::Lasting<bool> generateNewLevel{true};
    static inline engine::Lasting<std::vector<int>> generatedMap;

    engine::Ref<engine::Object> kiro;
    engine::Ref<engine::Object> ziel;
    /// By obstacle id.
    std::vector<engine::Template> ObstacleTemplates;
    std::vector<engine::Template> ObstacleElefantTemplates;
    int poolDuplicates = 3;

    void GeneratePool();
    void GenerateLevel();
    /// The track of the month.
    std::vector<int> GenerateRandomObstacleIDs();
    void CreateObstacle(int pos);
    void CreateElefantObstacle(int pos);

private:
    void OnStart() override;
    void OnFrame() override;

    std::vector<int> DrawIDs() const;

    int ObstacleCount = 0;
    int nextObstacleIndex = 0;
    std::vector<ObjectPool> obstaclePool;
    std::vector<ObjectPool> obstacleElefantPool;
};

}  // namespace kiro::small
