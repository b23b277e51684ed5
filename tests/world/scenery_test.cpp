#include "engine/graphics/picture.h"
#include "engine/graphics/screen.h"
#include "engine/storage/preferences.h"
#include "world/easter/ostern_manager.h"
#include "world/home_world_test.h"
#include "world/scenery/flugzeug.h"
#include "world/scenery/kuh.h"
#include "world/scenery/weather.h"
#include "world/scenery/winter.h"
#include "world/scenery/world_water.h"
#include "world/scenes/layout.h"

namespace kiro::world {
namespace {

using Scenery = HomeWorldTest;

template <class T>
std::vector<T*> All() {
    return Stage::Get().Scene().FindAllBelow<T>();
}

TEST_F(Scenery, BothEndsOfTheWorldShowTheSamePicture) {
    Visit(layout::WORLD.east);
    // With the clock stopped, only the jump itself can change the picture.
    Clock::Get().speed = 0;
    const Picture east = Screen::Get().Capture();
    Player().localPosition.x -= layout::WORLD.Length();
    driver->Frames();
    const Picture west = Screen::Get().Capture();
    std::size_t different = 0;
    for (std::size_t i = 0; i < east.rgba.size(); ++i)
        different += std::abs(east.rgba[i] - west.rgba[i]) > 24;
    EXPECT_LT(different, east.rgba.size() / 5000);
}

TEST_F(Scenery, ThePlaneFliesOnInTheNextVisitAndStartsOver) {
    Visit(214);
    driver->Wait(8);
    const float x = The<Flugzeug>().Flieger->localPosition.x;
    Visit(214);
    const Object& flier = *The<Flugzeug>().Flieger;
    EXPECT_LT(flier.localPosition.x, x);
    driver->Until(
        "the plane is back at its start", [&] { return flier.localPosition.x > 10; }, 30);
}

TEST_F(Scenery, WavesAndCloudsGoOnWithoutAGap) {
    Visit(140);
    driver->frameTime = 0.25f;
    driver->Wait(200);
    std::set<float> tiles;
    for (const Object* tile : The<WorldWater>().Owner().Children()) tiles.insert(tile->localPosition.x);
    ASSERT_EQ(tiles.size(), 8u);
    float expected = Repeat(*tiles.begin(), WorldWater::TILE_WIDTH);
    for (const float x : tiles)
        EXPECT_NEAR(x, std::exchange(expected, expected + WorldWater::TILE_WIDTH), 0.01f);
    for (const Wolke* cloud : All<Wolke>()) EXPECT_GT(cloud->Owner().localPosition.x, cloud->EndPos.x);
}

TEST_F(Scenery, TheCowsStartAsSoonInEveryVisit) {
    for (int visit = 0; visit < 3; ++visit) Visit(30);
    driver->Wait(0.7f);
    EXPECT_THAT(All<Kuh>(), testing::AllOf(testing::SizeIs(3), testing::Each(testing::Truly([](Kuh* cow) {
                                               return cow->animator->Enabled();
                                           }))));
}

TEST_F(Scenery, TheSunAndTheFirTreeFollowTheCalendar) {
    date = DateTime{2021, 12, 18, 6};
    Start("StartScene");
    driver->Frames();
    EXPECT_NEAR(The<Sonne>().Owner().Angle(), 270, 0.1f);
    EXPECT_NE(The<Tannenbaum>().spriteRenderer->sprite, The<Tannenbaum>().adventSprite);

    date = DateTime{2022, 1, 6};
    Start("StartScene");
    driver->Frames();
    EXPECT_EQ(The<Tannenbaum>().spriteRenderer->sprite, The<Tannenbaum>().adventSprite);

    date = DateTime{2022, 1, 6, 0, 1};
    Start("StartScene");
    driver->Frames();
    EXPECT_THAT(All<Tannenbaum>(), testing::IsEmpty());
}

TEST_F(Scenery, TheSnowmanGoesThroughAllHisLooks) {
    Visit(52);
    const Schneemann& snowman = The<Schneemann>();
    std::vector<Sprite> seen;
    while (seen.size() < snowman.sprites.size()) {
        driver->Tap("Schneemann");
        seen.push_back(snowman.spriteRenderer->sprite);
    }
    EXPECT_THAT(seen, testing::UnorderedElementsAreArray(snowman.sprites));
}

using EggHunt = HomeWorldTest;

TEST_F(EggHunt, IsThereOnlyWithinItsDates) {
    for (const auto& [moment, eggs] :
         {std::pair{DateTime{2019, 3, 31, 23, 59}, 0u}, {{2019, 4, 22}, 10u}, {{2019, 4, 22, 0, 1}, 0u}}) {
        date = moment;
        Start("StartScene");
        driver->Wait(0.6f);
        EXPECT_EQ(All<OsternEggController>().size(), eggs);
        EXPECT_EQ(driver->Shows("00 / 10"), eggs > 0);
    }
}

TEST_F(EggHunt, EveryEggCanBeFoundAndStaysFound) {
    date = DateTime{2019, 4, 10};
    Start("StartScene", [] {
        Preferences::Get().SetInt("ost_ye", 2017);
        Preferences::Get().SetInt("ost_eg_4", 1);
    });
    for (int found = 1; found <= 10; ++found) {
        if (found == 4) Start("StartScene");
        driver->Frames();
        const Vec3 egg = The<OsternEggController>().Owner().Position();
        Visit(Repeat(egg.x - 2.5f - layout::WORLD.west, layout::WORLD.Length()) + layout::WORLD.west,
              egg.y > layout::CAVE_CEILING_Y ? Level::SURFACE : Level::UNDER_GROUND);
        driver->Tap("OsternEggController");
        ASSERT_TRUE(driver->Shows(fmt::format("{:02} / 10", found)));
    }

    Play("until text \"Frohe Ostern\"\nwait 1.5");
    EXPECT_FALSE(driver->Has("CloseFinalDialog"));
    Play("until target CloseFinalDialog\ntap CloseFinalDialog\nuntil target ToggleShowNavigation");
    EXPECT_EQ(Preferences::Get().GetInt("ost_au_me"), 1);
    Visit(0);
    EXPECT_THAT(All<OsternEggController>(), testing::IsEmpty());
    EXPECT_THAT(All<OsternManager>(), testing::IsEmpty());
}

}  // namespace
}  // namespace kiro::world
