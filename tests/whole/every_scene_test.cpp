#include "app/services/preference_keys.h"
#include "drive/monkey.h"
#include "engine/core/assets.h"
#include "engine/storage/preferences.h"
#include "main/catalogue.h"
#include "support/app_test.h"
#include "support/way_home.h"

namespace kiro {
namespace {

std::vector<std::string> SceneNames() {
    const engine::SceneCatalogue scenes = AllScenes();
    std::vector<std::string> names;
    for (const engine::SceneEntry& entry : scenes.Entries()) names.push_back(entry.name);
    return names;
}

std::string NameOf(const testing::TestParamInfo<std::string>& info) {
    return info.param;
}

/// Enough crystals for every level of the robot game.
void UnlockLevels() {
    std::string ids = "100";
    for (int id = 101; id < 180; ++id) ids += fmt::format(";{}", id);
    engine::Preferences::Get().SetString(PreferenceKeys::DIZOZODO_PROGRESS, ids);
}

class EveryScene : public AppTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryScene, FitsEveryScreenAndLeadsHome) {
    constexpr float SMALLEST_TARGET = 58, MAIN_CONTROL = 96;
    const std::string& scene = GetParam();
    for (const engine::IVec2& size : {engine::IVec2{1024, 768}, {1560, 720}, {1280, 720}}) {
        launch.size = size;
        Start(scene, UnlockLevels);
        driver->Wait(1);
        driver->UntilIdle();
        driver->Wait(1.5f);
        driver->Shot(engine::AssetPath(fmt::format("../../pictures/{}-{}x{}.png", scene, size.x, size.y)));
    }

    for (const drive::Target& target : driver->Targets()) {
        const engine::Rect box = engine::Rect::Around(target.centre, target.size).Grown(engine::Vec2{1});
        const bool cutByTheEdge = box.Intersection({{0, 0}, launch.size}) != box;
        const float least = target.name == "Back" ? MAIN_CONTROL : SMALLEST_TARGET;
        EXPECT_TRUE(cutByTheEdge || std::min(target.size.x, target.size.y) >= least)
            << target.name << " is " << target.size.x << " x " << target.size.y;
    }
    GoHome(*driver);
}

INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::ValuesIn(SceneNames()), NameOf);

class Monkey : public EveryScene {};

TEST_P(Monkey, BreaksNothingWhileTheNetworkComesAndGoes) {
    Start(GetParam(), UnlockLevels);
    for (const char* network : {"wifi", "none", "mobile", "wifi"}) {
        Play(std::string{"network "} + network);
        drive::PlayLikeAMonkey(*driver, 6);
    }
    GoHome(*driver);
}

INSTANTIATE_TEST_SUITE_P(, Monkey,
                         testing::Values("StartScene", "Mediathek", "AudioMediathek", "AktuelleSendungScene",
                                         "HolodeckScene", "KiroZeitmaschine", "PhotoGameScene",
                                         "PipeGameScene", "123GameScene", "DizoZodoLevel08",
                                         "WakeboardSelectScene", "SensoGameScene", "SpotTheDifferenceSpiel"),
                         NameOf);

}  // namespace
}  // namespace kiro
