/*
 * Checks the station's countdown text by angle, then that a tap moves the station on in a running
 * scene and a reload keeps its angle.
 */
#include "world/space/iss_holder.h"

#include "support/app_test.h"

namespace kiro::world {
namespace {

TEST(StationCountdown, RoundsHalvesToTheEvenAndRestsOverhead) {
    // At 60, the 10 degrees left to 70 make 2.5 seconds, shown as 0:02; at 0, 17.5 shows as 0:18.
    const std::pair<float, std::optional<std::string>> cases[] = {
        {0, "0:18"}, {58, "0:03"}, {60, "0:02"}, {70, {}}, {110, {}}, {150, "1:10"}, {200, "0:58"},
    };
    for (const auto& [angle, text] : cases) EXPECT_EQ(ISSHolder::CountdownAt(angle), text) << angle;
}

using Station = AppTest;

TEST_F(Station, ATapHurriesItToItsPassAndItIsStillThereAtTheNextVisit) {
    Start("WeltallScene");
    driver->TapWhenThere("SpeedUpISS");
    driver->Wait(10);
    const float angle = The<ISSHolder>().Owner().Angle();
    EXPECT_THAT(angle, testing::AllOf(testing::Gt(70), testing::Lt(80)));

    engine::Stage::Get().Reload();
    driver->Frames(3);
    EXPECT_NEAR(The<ISSHolder>().Owner().Angle(), angle, 1);
}

}  // namespace
}  // namespace kiro::world
