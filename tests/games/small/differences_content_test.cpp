/*
 * Checks the reader of the list of games, the mask that tells which difference a point belongs to,
 * and the demo pictures against both. Points are given from the picture's centre with y upwards,
 * in units of 600 x 800, while the mask's rows are stored from the top. Colors() lists the
 * distinct colours of the areas without white, and the place of a colour in it serves as the
 * number of the difference. The last test joins the parts: each listed game names two pictures and
 * a mask, and every visibly differing pixel is looked up in that mask.
 */
#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/core/text.h"
#include "games/small/differences/difference_mask.h"
#include "games/small/differences/games_list.h"

namespace kiro::small {
namespace {

using namespace engine;

TEST(GamesList, ReadsWhatIsThereAndDefaultsTheRest) {
    // An absent text reads as empty, a count that is no number as 0, and a game outside <games> is
    // passed over.
    const auto games = ParseStDXML(R"(<root><games>
        <game><imageA>a</imageA><imageB>b</imageB><mask>m</mask><theme>Tiere</theme><count>5</count></game>
        <game><theme>tiere</theme><count>viele</count></game>
        <game><theme>Tiere</theme></game>
      </games><game><theme>Verirrt</theme></game></root>)");
    ASSERT_TRUE(games);
    EXPECT_THAT(*games, testing::ElementsAre(testing::FieldsAre("a", "b", "m", "Tiere", 5),
                                             testing::FieldsAre("", "", "", "tiere", 0),
                                             testing::FieldsAre("", "", "", "Tiere", 0)));
    // "Tiere" stands in the list twice and comes out once; "tiere" is a theme of its own, as case
    // counts.
    EXPECT_THAT(ThemesOf(*games), testing::ElementsAre("Tiere", "tiere"));
    EXPECT_FALSE(ParseStDXML("<games><game></games>"));
}

/// A white mask with the given reds side by side, from the picture's centre to the right.
DifferenceMask MaskWithReds(std::vector<std::uint8_t> reds) {
    Picture picture = Picture::Filled(600, 800, WHITE);
    // Column 300 of row 399 is what the point (0, 0) reads: the column is x + 300 and, at a height
    // of 800, the row is 399 - y.
    auto pixel = picture.rgba.begin() + (399 * 600 + 300) * 4;
    for (std::uint8_t red : reds)
        pixel = std::ranges::copy(std::array<std::uint8_t, 4>{red, 0, 0, 255}, pixel).out;
    return DifferenceMask(std::move(picture));
}

TEST(DifferenceMask, CountsAsTapsAreJudged) {
    // 102 is close to both its neighbours, which are not close to each other.
    const DifferenceMask mask = MaskWithReds({100, 102, 104, 200});
    // 102 joins 100, which comes first; 104 is too far from 100 and opens a second colour, 200 a
    // third.
    ASSERT_EQ(mask.Colors().size(), 3u);
    EXPECT_EQ(mask.ColorAt({0, 0}), mask.Colors()[0]);
    // 1.9 falls into the second red pixel, the 102, which answers with the colour it has joined.
    EXPECT_EQ(mask.ColorAt({1.9f, 0.9f}), mask.Colors()[0]);
    EXPECT_EQ(mask.ColorAt({2, 0}), mask.Colors()[1]);
    EXPECT_EQ(mask.ColorAt({0, 1}), WHITE);
    // Rounded down, -0.5 is the white row below; cut towards zero, it would hit the reds.
    EXPECT_EQ(mask.ColorAt({0, -0.5f}), WHITE);
}

TEST(DifferenceMask, IsWhiteOutsideItself) {
    // Points count from the lower left corner at (-300, -400), so ten pixels reach up to, but not
    // including, -290 and -390. (-295, -395) is pixel 5, 5 from that corner.
    const DifferenceMask small(Picture::Filled(10, 10, BLACK));
    EXPECT_EQ(small.ColorAt({-295, -395}), BLACK);
    for (Vec2 outside : {Vec2{0, 0}, {-290, -395}, {-295, -390}, {-301, -395}}) {
        EXPECT_EQ(small.ColorAt(outside), WHITE);
    }
}

Picture DemoPicture(const std::string& url) {
    return *DecodePicture(ReadAsset(Replace(url, "https://{{host}}", "demo")));
}

TEST(DemoDifferences, EveryVisibleDifferenceIsInTheMaskAndEveryAreaShowsOne) {
    constexpr float VISIBLE = 0.15f;
    constexpr int FAIR_PIXELS = 300;
    const auto games = *ParseStDXML(ReadAsset("demo/fehlersuche/games.xml"));
    ASSERT_GE(games.size(), 9u);
    for (const Game& game : games) {
        SCOPED_TRACE(game._mask);
        const Picture a = DemoPicture(game._imageAUrl), b = DemoPicture(game._imageBUrl);
        const DifferenceMask mask(DemoPicture(game._mask));
        // Also keeps the index below within `differing`, which is sized by the count in the list.
        ASSERT_EQ(std::ssize(mask.Colors()), game._count);

        // The pictures are finer than the mask, which is read in the 600 x 800 units that they are shown in.
        const float maskPerPixel = 600.f / static_cast<float>(a.width);
        const auto inMask = [&](int pixel) {
            return (static_cast<float>(pixel) + 0.5f) * maskPerPixel - 0.5f;
        };
        // The last entry counts the pixels that lie in no area.
        std::vector<int> differing(game._count + 1);
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x) {
                const Color gap = a.At(x, y) - b.At(x, y);
                // The channel that differs most decides, so a change in one colour alone is
                // enough.
                if (std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b)}) < VISIBLE) continue;
                const Color area = mask.ColorAt({inMask(x) - 300, 399 - inMask(y)});
                // White is not among the colours, so find returns the end for it and the index
                // becomes _count, the last entry.
                ++differing[std::ranges::find(mask.Colors(), area) - mask.Colors().begin()];
            }
        }
        EXPECT_EQ(differing.back(), 0);
        differing.pop_back();
        // The least size is meant in mask pixels. In a picture 1200 wide, a pixel is 0.5 mask
        // units, so 300 / 0.25 = 1200 picture pixels are asked for.
        EXPECT_THAT(differing, testing::Each(testing::Ge(FAIR_PIXELS / (maskPerPixel * maskPerPixel))));
    }
}

}  // namespace
}  // namespace kiro::small
