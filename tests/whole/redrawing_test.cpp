#include <sstream>

#include "engine/graphics/picture.h"
#include "engine/graphics/screen.h"
#include "support/app_test.h"

namespace kiro {
namespace {

struct Journey {
    std::string scene;
    std::string script;
};

void PrintTo(const Journey& journey, std::ostream* out) {
    *out << journey.scene;
}

class Redrawing : public AppTest, public testing::WithParamInterface<Journey> {};

/// After each line, the picture as it was brought up to date is the one that drawing it whole gives.
TEST_P(Redrawing, ShowsWhatDrawingEveryPixelWouldShow) {
    Start(GetParam().scene);
    driver->drawsEveryFrame = true;
    std::istringstream lines{GetParam().script};
    int checked = 0;
    for (std::string line; std::getline(lines, line); ++checked) {
        Play(line);
        const engine::Picture updated = engine::Screen::Get().Capture();
        engine::Screen::Get().Invalidate();
        ASSERT_EQ(updated.rgba, engine::Screen::Get().Capture().rgba) << "after " << line;
    }
    EXPECT_GT(checked, 3);
}

// Kiro walks past the swaying world; the film wall swipes; the robot runs its program; sparks come and go in
// the holodeck while its tiles drift nearer; the time machine shakes on its way to a clip, and its warp rests
// behind the clip; clouds drift and a gull flies over the settings, seen a frame at a time between beats.
INSTANTIATE_TEST_SUITE_P(
    , Redrawing,
    testing::Values(
        Journey{"StartScene", "wait 1\nwait 0.3\ndrag 300 690 1000 690 0.2 1\nwait 0.5\nwait 2\n"},
        Journey{"Mediathek",
                "until target PlayVideo\nwait 0.4\ndrag 1000 400 300 400 0.3 0\nwait 0.1\nwait 0.7\ntap "
                "ShowFilter\nwait 0.2\n"},
        Journey{"DizoZodoLevel01",
                "wait 1.5\ntap Hide\nwait 0.5\ntap Hide\nwait 0.5\ntap Hide\nwait 0.5\ntap Input:1\ntap "
                "Input:1\ntap Play\nwait 0.4\nwait 0.9\n"},
        Journey{"SettingsScene", "wait 2\nwait 0.0167\nwait 0.0167\nwait 0.0167\nwait 0.0167\nwait 0.5\n"},
        Journey{"HolodeckScene", "wait 3\nwait 0.2\nwait 0.5\nwait 1\n"},
        Journey{"KiroZeitmaschine",
                "until target Travel:0 60\nwait 0.5\ntap Travel:0\nwait 0.3\nwait 2\nwait 3\n"}),
    [](const auto& each) { return each.param.scene; });

}  // namespace
}  // namespace kiro
