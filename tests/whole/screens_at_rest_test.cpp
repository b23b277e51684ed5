#include <ostream>
#include <string>

#include <fmt/format.h>

#include "app/services/preference_keys.h"
#include "engine/storage/preferences.h"
#include "support/app_test.h"

namespace kiro {
namespace {

struct Rest {
    std::string scene;
    /// Of the 180 frames of three seconds.
    int mostPresented;
    /// Thousands of pixels drawn again, on average over those frames.
    double mostRedrawn;
};

void PrintTo(const Rest& rest, std::ostream* out) {
    *out << rest.scene;
}

class ScreensAtRest : public AppTest, public testing::WithParamInterface<Rest> {};

/// Untouched, a screen keeps a little alive, but shows a new picture only when something has visibly moved,
/// and draws again only the part of it that moved.
TEST_P(ScreensAtRest, ShowANewPictureOnlyWhereSomethingVisiblyMoved) {
    constexpr float SETTLED = 10, MEASURED = 3;
    // With every robot level open.
    Start(GetParam().scene, [] {
        std::string ids = "100";
        for (int id = 101; id < 180; ++id) ids += fmt::format(";{}", id);
        engine::Preferences::Get().SetString(PreferenceKeys::DIZOZODO_PROGRESS, ids);
    });
    driver->drawsEveryFrame = true;
    Play(fmt::format("wait {}", SETTLED));
    driver->TakeRecord();
    Play(fmt::format("wait {}", MEASURED));
    const drive::FrameRecord rest = driver->TakeRecord();
    ASSERT_EQ(rest.logic.size(), 180u);
    EXPECT_LE(rest.presented, GetParam().mostPresented);
    EXPECT_LE(rest.redrawnPixels / 1000 / static_cast<double>(rest.logic.size()), GetParam().mostRedrawn);
}

// The film library's stars twinkle now and then, out of step but on one beat with the popcorn; the
// programme's Kiro stands in his cart and the cook rocks, both in steps; in the cinema room the projector's
// light flickers on the beat with the reels and the radio, while the poster's bulbs blink and do not take
// the poster with them, and Kiro's idle and the blends into it and out of it take their poses on the beat
// too; on the seabed of the games hub the fish and the bubbles pass faster than whole pixels keep to the
// beat, and take their poses on it. The bat flutters in the pipe game's cave with its lantern and notice,
// and the picture race's animals, title, cups and Kiro wait, on every other beat. In space the station
// circles on the beat with the drifting planets and rocks, and Kiro blinks on it wherever he is. The
// asteroids turn on the beat, and the start button pulses at a few poses a second; the robot's board, its
// turbine's rotor and wind among it, waits on every other beat; the wakeboard's water flows every frame, as
// it must, while the rider, the boat and the hint wait on the beat. In the world, and on the splash once it
// has opened the world, the time machine's hands, the glints, the butterflies and the marquee's bulbs take
// their poses on the beat too. Over the prototypes' meadow the clouds drift in whole pixels, on the beat.
INSTANTIATE_TEST_SUITE_P(
    , ScreensAtRest,
    testing::Values(Rest{"Mediathek", 100, 20}, Rest{"Zufallssendung", 110, 20},
                    Rest{"AktuelleSendungScene", 66, 45}, Rest{"WeltallScene", 66, 110},
                    Rest{"GameSelectScene", 70, 20}, Rest{"PipeGameLevelSelectScene", 45, 15},
                    Rest{"123GameSelectScene", 75, 60}, Rest{"123GameColorSelectScene", 45, 20},
                    Rest{"123GameScene", 75, 40}, Rest{"SensoGameScene", 70, 180},
                    Rest{"DizoZodoLevel20", 40, 10}, Rest{"DizoZodoLevel21", 40, 15},
                    Rest{"DizoZodoLevel24", 40, 10}, Rest{"WakeboardMonthlyGameScene", 180, 150},
                    Rest{"SplashScene", 66, 50}, Rest{"StartScene", 66, 50}, Rest{"MotorTest", 70, 10}),
    [](const auto& each) { return each.param.scene; });

}  // namespace
}  // namespace kiro
