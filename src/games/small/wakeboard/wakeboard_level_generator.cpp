/*
 * Picks the list of obstacle ids at the start of the scene, then places them one by one as the
 * rider nears. The list and generateNewLevel outlast a reload, which is how a repeated training
 * run gets the same track. An id is an index into ObstacleTemplates and so into obstaclePool,
 * which GeneratePool() fills in the same order.
 */
#include "games/small/wakeboard/wakeboard_level_generator.h"

#include "analytics/webtrekk_manager.h"
#include "engine/core/log.h"
#include "games/small/wakeboard/track.h"
#include "games/small/wakeboard/wakeboard_progress_bar.h"
#include "games/small/wakeboard/wakeboard_settings.h"

namespace kiro::small {

using namespace engine;

void WakeboardLevelGenerator::OnStart() {
    ObstacleCount = WakeboardSettings::TrackLength;
    GeneratePool();
    GenerateLevel();

    if (WakeboardSettings::isMonthly) {
        WebtrekkManager::Get().TrackWakeboardspielMonats();
    } else if (WakeboardSettings::_isMultiplayer) {
        WebtrekkManager::Get().TrackWakeboardspielTrainingMultiplayer();
    } else {
        WebtrekkManager::Get().TrackWakeboardspielTraining();
    }
}

void WakeboardLevelGenerator::OnFrame() {
    constexpr float PLACED_AHEAD = 40;
    if (nextObstacleIndex >= std::ssize(*generatedMap)) return;
    // Slot 2 lies at 53.5, so its obstacle is placed once the rider is past 13.5. A frame fills
    // one slot at most.
    if (SlotX(nextObstacleIndex) >= kiro->Position().x + PLACED_AHEAD) return;

    CreateObstacle(nextObstacleIndex);
    if (WakeboardSettings::_isMultiplayer) CreateElefantObstacle(nextObstacleIndex);
    ++nextObstacleIndex;
}

void WakeboardLevelGenerator::GeneratePool() {
    for (const Template& build : ObstacleTemplates) obstaclePool.emplace_back(build, poolDuplicates, Owner());
    for (const Template& build : ObstacleElefantTemplates)
        obstacleElefantPool.emplace_back(build, poolDuplicates, Owner());
}

void WakeboardLevelGenerator::GenerateLevel() {
    if (WakeboardSettings::isMonthly) {
        ObstacleCount = MONTHLY_TRACK_LENGTH;
        generatedMap = GenerateRandomObstacleIDs();
    } else if (generateNewLevel) {
        // The old share belongs to the track that is being replaced.
        WakeboardProgressBar::Get().ResetLastTry();
        generatedMap = DrawIDs();
    }
    // Eight obstacles take slots 0 to 7, so the goal goes to slot 8, at 173.5.
    ziel->localPosition.x = SlotX(static_cast<int>(generatedMap->size()));
    WakeboardProgressBar::Get().SetCurrentLevelLength(ziel->localPosition.x);
}

std::vector<int> WakeboardLevelGenerator::GenerateRandomObstacleIDs() {
    const int seed = MonthlySeed(Clock::Get().LocalNow());
    Log("Seed: {}", seed);
    Chance::Get().shared = Random(seed);
    // Must follow the seeding directly: a draw in between would shift the sequence and give
    // another track.
    const std::vector<int> ids = DrawIDs();
    for (int id : ids) Log("Track: {}", id);
    return ids;
}

std::vector<int> WakeboardLevelGenerator::DrawIDs() const {
    return DrawTrack(ObstacleCount, static_cast<int>(ObstacleTemplates.size()), Chance::Get().shared);
}

void WakeboardLevelGenerator::CreateObstacle(int pos) {
    const int id = generatedMap->at(pos);
    obstaclePool.at(id).Place({ObstacleX(pos, id), OBSTACLE_Y});
}

void WakeboardLevelGenerator::CreateElefantObstacle(int pos) {
    constexpr float AHEAD_OF_RIDERS = 1.75f;
    ObjectPool& pool = obstacleElefantPool.at(RandomInt(0, static_cast<int>(obstacleElefantPool.size())));
    // Uses the rider's id for the x, so both obstacles of a slot move together when it holds a
    // follow-up.
    pool.Place({ObstacleX(pos, generatedMap->at(pos)) + AHEAD_OF_RIDERS, ELEPHANT_OBSTACLE_Y});
}

}  // namespace kiro::small
