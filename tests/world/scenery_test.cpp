/*
 * Checks the look and the calendar of the home world: the seam between its ends, the outlines of
 * the land, which texture sheets stay loaded, what moves by itself, and the winter and Easter
 * seasons. Most tests build the scene with Visit or Start, let time pass and then inspect
 * components, textures or a captured picture. Seasonal tests set the date before they start the
 * app, and the egg hunt also prepares and reads stored preferences. Pointers and references into a
 * scene are fetched again once it has been rebuilt.
 */
#include <ranges>
#include <tuple>

#include "engine/graphics/camera.h"
#include "engine/graphics/displayed.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/shape.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/storage/preferences.h"
#include "world/easter/ostern_manager.h"
#include "world/gimmicks/uhr.h"
#include "world/home_world_test.h"
#include "world/scenery/flugzeug.h"
#include "world/scenery/kuh.h"
#include "world/scenery/weather.h"
#include "world/scenery/winter.h"
#include "world/scenery/world_water.h"
#include "world/scenes/edges.h"
#include "world/scenes/layout.h"

namespace kiro::world {
namespace {

using Scenery = HomeWorldTest;

// The pointers belong to the current scene, so call this again after each Visit or Start.
template <class T>
std::vector<T*> All() {
    return Stage::Get().Scene().FindAllBelow<T>();
}

TEST_F(Scenery, BothEndsOfTheWorldShowTheSamePicture) {
    Visit(layout::WORLD.east);
    // With the clock stopped, only the jump itself can change the picture.
    Clock::Get().speed = 0;
    // Until the next beat, slow things show where they stood at the last one.
    driver->Frames(PixelSteps::BEAT_FRAMES);
    const Picture east = Screen::Get().Capture();
    // Puts Kiro at the matching spot of the other end without loading anything, so both pictures
    // come from one scene in one state.
    Player().localPosition.x -= layout::WORLD.Length();
    driver->Frames(PixelSteps::BEAT_FRAMES);
    // What that end draws from sheets of its own region is decoded beside the main loop.
    driver->UntilIdle();
    const Picture west = Screen::Get().Capture();
    // Counts colour channels, not pixels, and ignores differences of up to 24. At 1280 by 720
    // there are 3,686,400 channels, so fewer than 737 may differ. Both pictures have to be of the
    // same size.
    std::size_t different = 0;
    for (std::size_t i = 0; i < east.rgba.size(); ++i)
        different += std::abs(east.rgba[i] - west.rgba[i]) > 24;
    EXPECT_LT(different, east.rgba.size() / 5000);
}

/// How far a point lies from the line through a and b.
float FromLine(Vec2 point, Vec2 a, Vec2 b) {
    // The points a and b must lie apart, as a zero vector has no direction. With unit length the
    // cross product is the distance itself: for a line along x through the origin, the point (2,
    // 3) gives 3.
    const Vec2 along = glm::normalize(b - a);
    return std::abs(along.x * (point.y - a.y) - along.y * (point.x - a.x));
}

/// How far a point lies from the nearest segment of a closed outline.
float FromOutline(Vec2 point, const std::vector<Vec2>& outline) {
    float nearest = INFINITY;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The modulo joins the last point to the first. An outline of two points is one segment,
        // gone over there and back, which the checks of open lines below make use of.
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // The clamp keeps the nearest spot on the segment. From (0, 0) to (4, 0), the point (5, 0)
        // gives 20 / 16 = 1.25, which becomes 1, so its distance is measured to the end point and
        // is 1. Neighbouring points must differ, or this divides by zero.
        const float at = std::clamp(glm::dot(point - a, b - a) / glm::dot(b - a, b - a), 0.f, 1.f);
        nearest = std::min(nearest, glm::distance(point, a + at * (b - a)));
    }
    return nearest;
}

TEST(Edges, AThinnedCurveKeepsWhatShowsAndLeavesOutWhatDoesNot) {
    // Gives one point more than there are steps, with both ends included: 28 steps make 29 points.
    const auto sampled = [](const Edge& edge, float west, float east, int steps) {
        std::vector<Vec2> line;
        for (int step = 0; step <= steps; ++step) {
            const float x = Lerp(west, east, static_cast<float>(step) / static_cast<float>(steps));
            line.emplace_back(x, edge(x));
        }
        return line;
    };
    struct Case {
        const char* what;
        std::vector<Vec2> line;
        std::size_t most;
        std::size_t least;
    };
    // The last two numbers are the most and the fewest points that may remain. Of 29 points the
    // level line keeps just its ends, the waves must lose at least one and the flank at least
    // five, while neither curve may shrink to a straight line.
    const Case cases[]{
        {"level", sampled(Level(-1.9f), -3, 5, 28), 2, 2},
        {"gentle waves", sampled(Wavy(-2, 0.05f, 9), 0, 8, 28), 28, 3},
        {"a hill's flank", sampled(Hills({{0, -1.9f}, {6, 0.5f}, {12, 0.5f}}), 4, 12, 28), 24, 3},
        // Bends of a pixel are all kept.
        {"zigzag", {{0, 0}, {0.1f, 0.01f}, {0.2f, 0}, {0.3f, 0.01f}, {0.4f, 0}}, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Vec2> thinned = Thinned(c.line);
        EXPECT_LE(thinned.size(), c.most);
        EXPECT_GE(thinned.size(), c.least);
        EXPECT_EQ(thinned.front(), c.line.front());
        EXPECT_EQ(thinned.back(), c.line.back());
        for (const Vec2& point : c.line) {
            float nearest = INFINITY;
            // Goes over the segments one by one, because passing the whole line to FromOutline
            // would close it and let points count as near to a segment that is not there.
            for (std::size_t i = 0; i + 1 < thinned.size(); ++i)
                nearest = std::min(nearest, FromOutline(point, {thinned[i], thinned[i + 1]}));
            EXPECT_LE(nearest, FINEST_DETAIL);
        }
    }
    // A closed outline, a piece of land: its level foot is one line, its rounded corners keep every point,
    // and its wavy top what shows.
    std::vector<Vec2> land = sampled(Level(-1.9f), 0, 8, 28);
    // The top is added from east to west, so that the outline runs on round the land and does not
    // cross itself. That makes 58 points; 31 allows two for the foot and all 29 of the top.
    for (const Vec2& point : std::views::reverse(sampled(Wavy(-1, 0.2f, 4), 0, 8, 28))) land.push_back(point);
    const std::vector<Vec2> rounded = Rounded({{0, 0}, {4, 0}, {4, 1}, {0, 1}});
    for (const auto& [outline, least, most] : {std::tuple{land, std::size_t{10}, std::size_t{31}},
                                               std::tuple{rounded, rounded.size(), rounded.size()}}) {
        const std::vector<Vec2> thinned = ThinnedOutline(outline);
        EXPECT_GE(thinned.size(), least);
        EXPECT_LE(thinned.size(), most);
        // A closed outline has no last point to keep, so only its start is compared.
        EXPECT_EQ(thinned.front(), outline.front());
        for (const Vec2& point : outline) EXPECT_LE(FromOutline(point, thinned), FINEST_DETAIL);
    }
}

TEST_F(Scenery, TheLandsOutlinesHaveNoCornerOnAStraightLine) {
    // A corner on the line of its neighbours costs three triangles with its rim, and shows nothing.
    Visit(layout::VILLAGE.Centre());
    std::size_t shapes = 0, needless = 0;
    std::string first;
    for (const Shape* shape : All<Shape>()) {
        const std::vector<Vec2>& outline = shape->Outline();
        ++shapes;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            // Adding the size before taking one away keeps the unsigned index from wrapping below
            // zero: with five points, index 0 gives 4.
            const Vec2 before = outline[(i + outline.size() - 1) % outline.size()];
            const Vec2 after = outline[(i + 1) % outline.size()];
            // Far stricter than the thinning itself, so a slight bend that was kept on purpose
            // does not count as needless.
            if (FromLine(outline[i], before, after) > FINEST_DETAIL / 100) continue;
            if (needless++ == 0)
                first = fmt::format("{} at {}, {}", shape->Owner().name, outline[i].x, outline[i].y);
        }
    }
    EXPECT_EQ(needless, 0u) << first;
    // Without this the test would also pass if no shapes were found at all.
    EXPECT_GT(shapes, 100u);
}

TEST_F(Scenery, TheHarbourGivesBackTheTownsThePlantsAndTheRidesSheets) {
    // What the harbour shows of the town's east end is on a sheet of its own, and so are the rides at sea.
    // The large sheets of the town, the plants and the rides on land are drawn in the town, and given back a
    // few seconds after Kiro has gone on to the harbour.
    for (const float x : {layout::WEST_BERTH_X, layout::SEA.Centre(), layout::EAST_BERTH_X}) {
        Visit(layout::TOWN.Centre());
        driver->drawsEveryFrame = true;
        driver->Wait(1);
        const Sprite town{"world/town/bakery"}, plants{"world/nature/apple_tree"},
            rides{"world/rides/bus_stop"};
        const Sprite harbour{"world/sea/jetty"};
        // Unless the sheets were loaded in the town, finding them gone at the harbour would prove
        // nothing.
        for (const Sprite* sheet : {&town, &plants, &rides}) ASSERT_TRUE(sheet->texture->Resident());
        Visit(x);
        driver->drawsEveryFrame = true;
        driver->Wait(6);
        // The sprites above are still held here, so holding one must not keep its sheet loaded.
        EXPECT_FALSE(town.texture->Resident()) << x;
        EXPECT_FALSE(plants.texture->Resident()) << x;
        EXPECT_FALSE(rides.texture->Resident()) << x;
        // Shows that sheets in use stay, so the ones above did not go merely because everything
        // was dropped.
        EXPECT_TRUE(harbour.texture->Resident()) << x;
    }
}

TEST_F(Scenery, TheHarbourGivesBackTheSheetsOfTheSeaFloorBelowItAndOfTheSkyOverTheLandWestOfTheTown) {
    // The sea floor lies more than a fifth of the view below what the harbour shows, and the camera goes up
    // and down only with the lifts. The distance over the land stands far behind.
    struct Place {
        float x;
        Level level;
        const char* sprite;
    };
    // Each place is one where the named sprite is drawn, so its sheet is loaded before Kiro goes
    // to the harbour.
    for (const auto& [from, level, sprite] :
         {Place{layout::SEA_FLOOR.Centre(), Level::UNDER_WATER, "world/sea_floor/wreck"},
          Place{0, Level::SURFACE, "world/inland/wood"}}) {
        Visit(from, level);
        const Sprite away{sprite}, sea{"world/sea/jetty"}, sky{"world/sky/cloud"};
        driver->drawsEveryFrame = true;
        driver->Wait(1);
        ASSERT_TRUE(away.texture->Resident()) << sprite;
        // Unlike in the test before, he does not return to the first place in between. The sheet
        // has to be gone at the first stop and must not come back at the other two.
        for (const float x : {layout::WEST_BERTH_X, layout::SEA.Centre(), layout::EAST_BERTH_X}) {
            Visit(x);
            driver->drawsEveryFrame = true;
            driver->Wait(6);
            EXPECT_FALSE(away.texture->Resident()) << sprite << " at " << x;
            EXPECT_TRUE(sea.texture->Resident() && sky.texture->Resident()) << x;
        }
    }
}

TEST_F(Scenery, ThePlaneFliesOnInTheNextVisitAndStartsOver) {
    Visit(214);
    driver->Wait(8);
    // The number is copied, since this flier goes away with its scene on the next visit.
    const float x = The<Flugzeug>().Flieger->localPosition.x;
    Visit(214);
    const Object& flier = *The<Flugzeug>().Flieger;
    // The plane flies towards smaller x. Had it begun anew with the visit, it would be further
    // right than before.
    EXPECT_LT(flier.localPosition.x, x);
    driver->Until(
        "the plane is back at its start", [&] { return flier.localPosition.x > -4.5f; }, 30);
}

TEST_F(Scenery, TheCornerControlsHideNeitherTheClockFaceNorTheBannerAtAnyAspect) {
    const auto corner = [this] {
        std::vector<Rect> controls;
        for (const char* name : {"ToggleShowNavigation", "ToggleAudio"}) {
            // Asked of the driver on every call, so the controls are measured in the current
            // window and in the same coordinates as the things compared with them.
            const drive::Target control = driver->Find(name);
            controls.push_back(Rect::Around(control.centre, control.size));
        }
        return controls;
    };
    const auto onScreen = [](const Object& thing, Vec2 size) {
        const Vec2 centre{thing.Position()};
        const Vec2 a = drive::Driver::Flipped(Camera::Main()->WorldToScreen({centre - size / 2.f, 0}));
        const Vec2 b = drive::Driver::Flipped(Camera::Main()->WorldToScreen({centre + size / 2.f, 0}));
        // Flipping turns the vertical order round, so the corners are sorted again to make a
        // proper rectangle.
        return Rect{glm::min(a, b), glm::max(a, b)};
    };
    // The size is in world units, centred on the thing, and one overlapping control is enough.
    const auto hidden = [&](const Object& thing, Vec2 size) {
        return std::ranges::any_of(
            corner(), [&](const Rect& control) { return control.Overlaps(onScreen(thing, size)); });
    };
    for (const IVec2& window : {IVec2{1024, 768}, IVec2{1280, 720}, IVec2{2520, 1080}}) {
        SCOPED_TRACE(window.x);
        launch.size = window;
        // Visit starts the app only if none is running, so this start is what brings in the new
        // window size.
        Start("StartScene");
        // The clock tower passes under the corner as Kiro walks by.
        for (float x = 48; x <= 68; x += 1) {
            Visit(x);
            EXPECT_FALSE(hidden(The<Uhr>().Owner(), {2.3f, 2.3f})) << x;
        }
        // Seen from where its news returns Kiro, the banner flies a whole round.
        Visit(return_x::AEROPLANE);
        const Object& banner = *Stage::Get().Scene().FindNamed("OpenFlugzeug");
        // Eighty looks, a quarter of a second apart, cover the twenty seconds of the round.
        for (float t = 0; t < 20; t += 0.25f) {
            driver->Wait(0.25f);
            EXPECT_FALSE(hidden(banner, {4.1f, 1.05f})) << t;
        }
    }
}

TEST_F(Scenery, WavesAndCloudsGoOnWithoutAGap) {
    Visit(140);
    // Long frames bring the 200 seconds down to about 800 steps.
    driver->frameTime = 0.25f;
    driver->Wait(200);
    // The set sorts the tiles from west to east and drops equal places, so a size of eight also
    // means that no two tiles lie on each other.
    std::set<float> tiles;
    for (const Object* tile : The<WorldWater>().Owner().Children()) tiles.insert(tile->localPosition.x);
    ASSERT_EQ(tiles.size(), 8u);
    // Folded into the range from 0 to one tile's width, so the first tile has to lie there itself
    // and each further one exactly a width to the east of the one before.
    float expected = Repeat(*tiles.begin(), WorldWater::TILE_WIDTH);
    for (const float x : tiles)
        EXPECT_NEAR(x, std::exchange(expected, expected + WorldWater::TILE_WIDTH), 0.01f);
    for (const Wolke* cloud : All<Wolke>()) EXPECT_GT(cloud->Owner().localPosition.x, cloud->EndPos.x);
}

TEST_F(Scenery, TheCowsStartAsSoonInEveryVisit) {
    // Repeated, because a delay that grew from visit to visit would show only in a later one.
    for (int visit = 0; visit < 3; ++visit) Visit(30);
    driver->Wait(0.7f);
    EXPECT_THAT(All<Kuh>(), testing::AllOf(testing::SizeIs(3), testing::Each(testing::Truly([](Kuh* cow) {
                                               return cow->animator->Enabled();
                                           }))));
}

/// The seasons of one year, as the calendar has them: the hunt's first and last day, the first and fourth
/// Sunday of Advent.
struct Year {
    int year;
    DateTime huntStart, huntEnd, firstAdvent, fourthAdvent;
};

// The days are written out so that the world's own calendar is checked against fixed dates. In
// 2027 Easter Sunday is 28 March: twenty days earlier is 8 March, and the Monday is the 29th. With
// no hour given, each moment is the midnight at which its day begins.
constexpr Year YEARS[] = {
    {2019, {2019, 4, 1}, {2019, 4, 22}, {2019, 12, 1}, {2019, 12, 22}},
    {2021, {2021, 3, 15}, {2021, 4, 5}, {2021, 11, 28}, {2021, 12, 19}},
    {2022, {2022, 3, 28}, {2022, 4, 18}, {2022, 11, 27}, {2022, 12, 18}},
    {2026, {2026, 3, 16}, {2026, 4, 6}, {2026, 11, 29}, {2026, 12, 20}},
    {2027, {2027, 3, 8}, {2027, 3, 29}, {2027, 11, 28}, {2027, 12, 19}},
    {2030, {2030, 4, 1}, {2030, 4, 22}, {2030, 12, 1}, {2030, 12, 22}},
};

DateTime MinuteBefore(DateTime midnight) {
    namespace chrono = std::chrono;
    // Counting in days carries over months and years, so 1 April 2019 becomes 31 March, 23:59. The
    // hour and minute passed in are ignored.
    const chrono::sys_days day = chrono::year_month_day{
        chrono::year{midnight.year}, chrono::month(midnight.month), chrono::day(midnight.day)};
    const chrono::year_month_day before{day - chrono::days{1}};
    // The month and day types of chrono convert only to unsigned, hence the second cast to int.
    return {static_cast<int>(before.year()), static_cast<int>(static_cast<unsigned>(before.month())),
            static_cast<int>(static_cast<unsigned>(before.day())), 23, 59};
}

std::string When(DateTime moment) {
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}", moment.year, moment.month, moment.day, moment.hour,
                       moment.minute);
}

// Sets the minute and does not add to it, so it expects a full hour. Both seasons end at the
// midnight that begins their last day, which makes one minute later already too late.
DateTime MinuteAfter(DateTime midnight) {
    midnight.minute = 1;
    return midnight;
}

TEST_F(Scenery, TheSunFollowsTheHour) {
    date = DateTime{2021, 12, 18, 6};
    Start("StartScene");
    driver->Frames();
    EXPECT_NEAR(The<Sonne>().Owner().Angle(), 270, 0.1f);
}

TEST_F(Scenery, TheFirTreeIsDecoratedFromTheFourthOfAdventToEpiphanyEveryYear) {
    for (const Year& year : YEARS) {
        // Epiphany belongs to the following year: the tree of 2019 stays decorated until 6 January
        // 2020.
        const DateTime epiphany{year.year + 1, 1, 6};
        for (const auto& [moment, decorated] : {std::pair{MinuteBefore(year.fourthAdvent), false},
                                                {year.fourthAdvent, true},
                                                {epiphany, true},
                                                {MinuteAfter(epiphany), false}}) {
            // Set before the start, so that the new run builds its world for this moment.
            date = moment;
            Start("StartScene");
            driver->Frames();
            const Tannenbaum& tree = The<Tannenbaum>();
            EXPECT_EQ(tree.spriteRenderer->sprite == tree.adventSprite, decorated) << When(moment);
        }
    }
}

TEST_F(Scenery, AFirTreeWithItsOwnDatesGoesAfterThem) {
    date = DateTime{2022, 1, 6, 0, 1};
    Start("StartScene");
    // This tree joins the running scene with the dates that its class has by default, and at this
    // moment they have it removed.
    Object& fir = Stage::Get().Scene().AddChild("Fir");
    auto& tree = fir.Add<Tannenbaum>();
    // Built by hand, the tree has no renderer until one is assigned here.
    tree.spriteRenderer = fir.Add<SpriteRenderer>();
    driver->Frames();
    EXPECT_EQ(All<Tannenbaum>().size(), 1u) << "only the world's own tree is left";
}

TEST_F(Scenery, TheSnowmanGoesThroughAllHisLooks) {
    Visit(52);
    const Schneemann& snowman = The<Schneemann>();
    std::vector<Sprite> seen;
    // Taps exactly as often as there are looks, so a look that came twice would leave another one
    // missing and fail the comparison, which ignores the order.
    while (seen.size() < snowman.sprites.size()) {
        driver->Tap("Schneemann");
        seen.push_back(snowman.spriteRenderer->sprite);
    }
    EXPECT_THAT(seen, testing::UnorderedElementsAreArray(snowman.sprites));
}

using EggHunt = HomeWorldTest;

TEST_F(EggHunt, ComesEveryYearFromTwentyDaysBeforeEasterToEasterMonday) {
    for (const Year& year : YEARS) {
        for (const auto& [moment, on] : {std::pair{MinuteBefore(year.huntStart), false},
                                         {year.huntStart, true},
                                         {year.huntEnd, true},
                                         {MinuteAfter(year.huntEnd), false}}) {
            date = moment;
            Start("StartScene");
            // Gives the eggs and their counter time to appear, or to stay away.
            driver->Wait(0.6f);
            EXPECT_EQ(All<OsternEggController>().size(), on ? 10u : 0u) << When(moment);
            EXPECT_EQ(driver->Shows("00 / 10"), on) << When(moment);
        }
    }
}

TEST_F(EggHunt, AFoundEggPopsAndFliesIntoTheCounterAndCountsOnce) {
    date = DateTime{2027, 3, 8};
    Start("StartScene");
    // This first start only tells where the egg lies. The visit below builds a new scene, so the
    // egg is looked up again there.
    const auto eggs = All<OsternEggController>();
    OsternEggController& first = *eggs.front();
    Visit(first.Owner().Position().x + 2.5f);
    // The reference becomes false once the egg is gone, which the checks below rely on.
    const Ref egg{All<OsternEggController>().front()};
    const Object& picture = egg->Owner().FindBelow<SpriteRenderer>()->Owner();
    const Vec3 lying = picture.Position();
    // The counter is part of the display, so its place is converted to a world position at the
    // egg's depth to compare distances.
    const Vec3 counter = OsternManager::instance->CounterInWorld(lying.z);
    driver->Tap("OsternEggController");
    EXPECT_TRUE(driver->Shows("01 / 10"));

    driver->Wait(0.1f);
    ASSERT_TRUE(egg);
    EXPECT_GT(picture.localScale.x, 1.1f * 0.85f);
    // Reports the same egg a second time while it is on its way; the counter must still say 01 at
    // the end.
    egg->EggFound();
    driver->Wait(0.35f);
    ASSERT_TRUE(egg);
    EXPECT_LT(glm::distance(picture.Position(), counter), glm::distance(lying, counter));
    driver->Wait(0.5f);
    // About 0.95 seconds after the tap the egg has removed itself.
    EXPECT_FALSE(egg);
    EXPECT_TRUE(driver->Shows("01 / 10"));
}

TEST_F(EggHunt, KeepsItsProgressPerHuntYear) {
    const auto foundOneIn = [](int year) {
        // The inner function is run later by Start, after foundOneIn has returned, so it takes the
        // year by value.
        return [year] {
            Preferences::Get().SetInt("ost_ye", year);
            Preferences::Get().SetInt("ost_eg_3", 1);
        };
    };
    date = DateTime{2026, 3, 20};
    // Progress of the same year counts: one of the ten eggs is missing and the counter starts at
    // 01.
    Start("StartScene", foundOneIn(2026));
    driver->Wait(0.6f);
    EXPECT_EQ(All<OsternEggController>().size(), 9u);
    EXPECT_TRUE(driver->Shows("01 / 10"));

    date = DateTime{2027, 3, 10};
    // The same stored progress meets a later hunt. All ten eggs are back, and the stored year and
    // the egg's mark are overwritten.
    Start("StartScene", foundOneIn(2026));
    driver->Wait(0.6f);
    EXPECT_EQ(All<OsternEggController>().size(), 10u);
    EXPECT_EQ(Preferences::Get().GetInt("ost_ye"), 2027);
    EXPECT_EQ(Preferences::Get().GetInt("ost_eg_3"), 0);
}

TEST_F(EggHunt, EveryEggCanBeFoundAndStaysFound) {
    date = DateTime{2019, 4, 10};
    Start("StartScene", [] {
        // A find from the year before, which has to be dropped, or the first egg below would show
        // as 02.
        Preferences::Get().SetInt("ost_ye", 2018);
        Preferences::Get().SetInt("ost_eg_4", 1);
    });
    for (int found = 1; found <= 10; ++found) {
        // Starts the app afresh after three finds and without preparing anything, so the count can
        // reach 04 only if the finds were stored.
        if (found == 4) Start("StartScene");
        driver->Frames();
        // The egg found last may still be on its way to the counter.
        const auto eggs = All<OsternEggController>();
        // An egg already found may still be in the scene, so the choice goes by the manager's
        // record and not by what exists.
        const auto hidden = std::ranges::find_if(
            eggs, [](const auto* each) { return !OsternManager::instance->IsFound(each->EggID); });
        const Vec3 egg = (*hidden)->Owner().Position();
        // Stands Kiro 2.5 west of the egg, wrapped round if that lies beyond the west end. With a
        // west end of -10 and a length of 220, an egg at -9 gives -11.5, which becomes 208.5. The
        // egg's height decides between the surface and the cave.
        Visit(Repeat(egg.x - 2.5f - layout::WORLD.west, layout::WORLD.Length()) + layout::WORLD.west,
              egg.y > layout::CAVE_CEILING_Y ? Level::SURFACE : Level::UNDER_GROUND);
        driver->Tap("OsternEggController");
        // Stops the test at once, as each further round expects one find more than the last.
        ASSERT_TRUE(driver->Shows(fmt::format("{:02} / 10", found)));
    }

    Play("until text \"Frohe Ostern\"\nwait 1.5");
    // The closing button comes later than the text, so the message cannot be tapped away at once.
    EXPECT_FALSE(driver->Has("CloseFinalDialog"));
    Play("until target CloseFinalDialog\ntap CloseFinalDialog\nuntil target ToggleShowNavigation");
    EXPECT_EQ(Preferences::Get().GetInt("ost_au_me"), 1);
    Visit(0);
    // The date still lies within the hunt, so it is the finished hunt that keeps the eggs and
    // their manager away.
    EXPECT_THAT(All<OsternEggController>(), testing::IsEmpty());
    EXPECT_THAT(All<OsternManager>(), testing::IsEmpty());
}

}  // namespace
}  // namespace kiro::world
