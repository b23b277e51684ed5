/*
 * Opens every scene of the catalogue in three screen sizes, takes a picture of each, checks that
 * the touch targets are large enough and finds the way home. A second suite plays at random in
 * chosen scenes while the network changes, and then goes home too. Both start with the robot
 * game's levels unlocked, so that those scenes can be entered directly.
 */
#include <array>
#include <cstdlib>

#include "app/services/preference_keys.h"
#include "drive/monkey.h"
#include "engine/core/assets.h"
#include "engine/core/text.h"
#include "engine/storage/preferences.h"
#include "main/catalogue.h"
#include "support/app_test.h"
#include "support/way_home.h"

namespace kiro {
namespace {

// The names are copied into strings because the catalogue ends with this function.
std::vector<std::string> SceneNames() {
    const engine::SceneCatalogue scenes = AllScenes();
    std::vector<std::string> names;
    for (const engine::SceneEntry& entry : scenes.Entries()) names.push_back(entry.name);
    return names;
}

// GoogleTest takes only letters, digits and underscores in such a name and wants each one to be
// unique, so the names of the scenes have to keep to that.
std::string NameOf(const testing::TestParamInfo<std::string>& info) {
    return info.param;
}

/// Enough crystals for every level of the robot game.
void UnlockLevels() {
    // Gives "100;101;" and so on up to "179", 80 ids in one string.
    std::string ids = "100";
    for (int id = 101; id < 180; ++id) ids += fmt::format(";{}", id);
    engine::Preferences::Get().SetString(PreferenceKeys::DIZOZODO_PROGRESS, ids);
}

class EveryScene : public AppTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryScene, FitsEveryScreenAndLeadsHome) {
    constexpr float SMALLEST_TARGET = 58, MAIN_CONTROL = 96;
    const std::string& scene = GetParam();
    // The app stays open in the last size, so the targets and the way home are judged at 1280 x
    // 720 only. The other sizes just leave their pictures.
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
        // The box is grown first, so a target that merely touches the edge sticks out and counts
        // as cut. Such a target may be smaller, as only part of it may be in view.
        const bool cutByTheEdge = box.Intersection({{0, 0}, launch.size}) != box;
        const float least = target.name == "Back" ? MAIN_CONTROL : SMALLEST_TARGET;
        // The shorter side decides: a target of 200 x 50 fails, since 50 is less than 58.
        EXPECT_TRUE(cutByTheEdge || std::min(target.size.x, target.size.y) >= least)
            << target.name << " is " << target.size.x << " x " << target.size.y;
    }
    GoHome(*driver);
}

INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::ValuesIn(SceneNames()), NameOf);

class Monkey : public EveryScene {};

// An unset variable and a text that is no number both give `otherwise`.
int NumberFromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return engine::ParseInt(text ? text : "").value_or(otherwise);
}

// KIRO_MONKEY_SECONDS (game seconds from each scene) and KIRO_MONKEY_SEEDS ask for a longer run.
TEST_P(Monkey, BreaksNothingWhileTheNetworkComesAndGoes) {
    constexpr float LONGEST_SPELL = 60;
    const float seconds = static_cast<float>(NumberFromEnvironment("KIRO_MONKEY_SECONDS", 24));
    const int seeds = NumberFromEnvironment("KIRO_MONKEY_SEEDS", 1);
    // By default 24 / 4 = 6 seconds, which makes four spells: wifi, none, mobile and wifi again. A
    // run of 600 seconds has ten spells of 60.
    const float spell = std::min(seconds / 4, LONGEST_SPELL);
    constexpr std::array NETWORKS{"wifi", "none", "mobile"};
    // This is the fixture's own seed and not a local variable, so it has to be set before Start.
    for (seed = 1; seed <= static_cast<std::uint64_t>(seeds); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Start(GetParam(), UnlockLevels);
        std::size_t spells = 0;
        for (float played = 0; played < seconds; played += spell) {
            Play(std::string{"network "} + NETWORKS[spells++ % NETWORKS.size()]);
            drive::PlayLikeAMonkey(*driver, spell);
        }
        // The last spell may have been one without a network, and the way home is to be judged
        // with one.
        Play("network wifi");
        GoHome(*driver);
    }
}

INSTANTIATE_TEST_SUITE_P(, Monkey,
                         testing::Values("StartScene", "Mediathek", "AudioMediathek", "AktuelleSendungScene",
                                         "HolodeckScene", "KiroZeitmaschine", "PhotoGameScene",
                                         "PipeGameScene", "123GameScene", "DizoZodoLevel08",
                                         "WakeboardSelectScene", "SensoGameScene", "SpotTheDifferenceSpiel"),
                         NameOf);

}  // namespace
}  // namespace kiro
