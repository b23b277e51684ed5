#include "games/small/wakeboard/scenes/obstacle_kinds.h"

#include <span>

#include "app/widgets/motions.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "games/small/wakeboard/contacts.h"
#include "games/small/wakeboard/scenes/lanes.h"
#include "games/small/wakeboard/track.h"
#include "games/small/wakeboard/wakeboard_object_pool_item.h"

namespace kiro::small {

using namespace engine;

namespace {

void BuildObstacle(Object& obstacle, ObstacleKind kind, Lane lane, float standsAt, int order) {
    // The death zone ends a tenth of the box below its top. The box reaches so deep that only the foot of an
    // obstacle is deadly, and a jump that grazes its far corner is safe.
    constexpr float DEADLY_HEIGHT = 0.45f;
    const float boxHeight = 10 * (kind.height - DEADLY_HEIGHT);
    const float water = lane.waterLine - standsAt;
    obstacle.name = kind.picture;
    auto& box = obstacle.Add<BoxCollider2D>(Vec2{kind.width, boxHeight},
                                            Vec2{0, water + kind.height - boxHeight / 2});
    lane.Admit(box);
    obstacle.Add<Obstacle>();
    obstacle.Add<WakeboardObjectPoolItem>();

    Object& look =
        AddSprite(obstacle, std::string{"small/obstacles/"} + kind.picture, {0, water}).SetOrder(order);
    const float roll = 2.5f / kind.width;
    // It rolls slowly, and so in whole pixels.
    InPixelSteps(look).Add<Animator>(
        Clip{2}
            .Loop()
            .Turn(look, {{0, -roll}, {1, roll}, {2, -roll}})
            .Move(look, {{0, {0, -0.04f}}, {0.6f, {0, -0.1f}}, {2, {0, -0.04f}}}));
}

std::vector<Template> TemplatesOf(std::span<const ObstacleKind> kinds, Lane lane, float standsAt, int order) {
    std::vector<Template> templates;
    for (const ObstacleKind& kind : kinds) {
        templates.emplace_back([=](Object& copy) { BuildObstacle(copy, kind, lane, standsAt, order); });
    }
    return templates;
}

}  // namespace

std::vector<Template> RiderObstacleTemplates() {
    return TemplatesOf(RIDER_OBSTACLES, RIDER_LANE, OBSTACLE_Y, lake_order::OBSTACLES);
}

std::vector<Template> ElephantObstacleTemplates() {
    return TemplatesOf(ELEPHANT_OBSTACLES, ELEPHANT_LANE, ELEPHANT_OBSTACLE_Y, lake_order::ELEPHANT);
}

}  // namespace kiro::small
