#pragma once

/// The scenes that more than one section opens, by the names that the catalogue lists them under.
namespace kiro::scene_name {

inline constexpr const char* WORLD = "StartScene";
inline constexpr const char* GAMES_HUB = "GameSelectScene";
inline constexpr const char* MEDIA_HUB = "MediathekSelectScene";

// The first scene of each game that the games hub opens.
inline constexpr const char* WAKEBOARD = "WakeboardSelectScene";
inline constexpr const char* ASTEROIDS = "SensoGameScene";
inline constexpr const char* PIPE_GAME = "PipeGameLevelSelectScene";
inline constexpr const char* PICTURE_RACE = "123GameSelectScene";
inline constexpr const char* ROBOT = "DizoZodoLevelSelect";
inline constexpr const char* DIFFERENCES = "SpotTheDifferenceSelect";

}  // namespace kiro::scene_name
