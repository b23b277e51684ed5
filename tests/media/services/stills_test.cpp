/*
 * Checks which width of a still is asked for, given the least width allowed and the pixels to
 * fill, and when a second address is named in case the first is not there.
 */
#include "media/services/stills.h"

#include <gmock/gmock.h>

namespace kiro::media {
namespace {

TEST(Stills, TheNarrowestThatIsNotMagnifiedAndTheFormatsOwnWhereAHostMayLackIt) {
    struct Case {
        int least, pixels;
        std::string url, fallback;
    };
    // 256 pixels still fit the 256 still, 257 need the 512. Beyond 1024 there is nothing wider, so
    // 4000 gets that, and 1024 is the one width with a fallback.
    const std::vector<Case> cases{
        {256, 200, "h/p_256.jpg", ""},
        {256, 257, "h/p_512.jpg", ""},
        {512, 100, "h/p_512.jpg", ""},
        {256, 527, "h/p_1024.jpg", "h/p_512.jpg"},
        {512, 4000, "h/p_1024.jpg", "h/p_512.jpg"},
    };
    for (const Case& c : cases) {
        const Still still = Still::Of("h/p", c.least, c.pixels);
        EXPECT_EQ(still.url, c.url) << c.least << " " << c.pixels;
        EXPECT_EQ(still.fallback, c.fallback) << c.least << " " << c.pixels;
    }
}

TEST(Stills, AnAddressIsChangedOnlyWhereItEndsInTheWidthNamed) {
    EXPECT_EQ(Still::InPlaceOf("h/p_512.jpg", 512, 1024).url, "h/p_1024.jpg");
    EXPECT_EQ(Still::InPlaceOf("h/p_512.jpg", 512, 1024).fallback, "h/p_512.jpg");
    // 300 pixels would need less than 512, but the address is never made narrower.
    EXPECT_EQ(Still::InPlaceOf("h/p_512.jpg", 512, 300).url, "h/p_512.jpg");
    EXPECT_EQ(Still::InPlaceOf("h/p.png", 512, 1024).url, "h/p.png");
    EXPECT_EQ(Still::InPlaceOf("h/p.png", 512, 1024).fallback, "");
}

}  // namespace
}  // namespace kiro::media
