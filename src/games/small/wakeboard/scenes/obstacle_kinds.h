#pragma once

#include <array>

#include "engine/scene/scene_catalogue.h"

namespace kiro::small {

/// An obstacle's picture and its solid box, which is a little smaller than it looks.
struct ObstacleKind {
    const char* picture;
    float width;
    /// Above the water.
    float height;
};

/// By obstacle id.
inline constexpr std::array<ObstacleKind, 18> RIDER_OBSTACLES{{
    {"buoy", 0.6f, 1.25f},
    {"rubber_duck", 1.3f, 1.f},
    {"log", 2.2f, 0.75f},
    {"crate", 1.3f, 1.2f},
    {"barrel", 1.1f, 1.2f},
    {"rock", 1.4f, 1.3f},
    {"flamingo", 1.8f, 0.8f},
    {"turtle", 1.7f, 0.85f},
    {"ice_floe", 2.f, 0.95f},
    {"crocodile", 2.6f, 0.7f},
    {"hippo", 2.f, 1.f},
    {"bathtub", 2.2f, 0.9f},
    {"chest", 1.4f, 1.12f},
    {"octopus", 1.f, 1.2f},
    {"whale", 4.6f, 1.2f},
    {"jetty", 4.1f, 1.22f},
    {"submarine", 3.5f, 1.12f},
    {"raft", 3.6f, 1.28f},
}};

inline constexpr std::array<ObstacleKind, 4> ELEPHANT_OBSTACLES{{
    {"small_buoy", 0.5f, 0.8f},
    {"frog", 0.8f, 0.75f},
    {"puffer", 0.8f, 0.75f},
    {"beach_ball", 0.8f, 0.75f},
}};

std::vector<engine::Template> RiderObstacleTemplates();
std::vector<engine::Template> ElephantObstacleTemplates();

}  // namespace kiro::small
