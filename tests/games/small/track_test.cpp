/*
 * Checks DrawTrack, which fills a track with obstacle ids from a seeded random source: which id
 * may follow which, that every template turns up, and that the seed of a month yields one fixed
 * track.
 */
#include "games/small/wakeboard/track.h"

#include <gmock/gmock.h>

namespace kiro::small {
namespace {

using engine::Random;

constexpr int TEMPLATES = 18;

TEST(WakeboardTrack, FollowUpsComeAfterTheForcedObstacleAndNowhereElse) {
    std::set<int> seen;
    for (int length : {8, 12, 18, 24}) {
        for (int seed = 0; seed < 200; ++seed) {
            Random random(seed);
            const auto ids = DrawTrack(length, TEMPLATES, random);
            ASSERT_EQ(std::ssize(ids), length);
            for (int slot = 0; slot < length; ++slot) {
                // Holds both ways: a follow-up needs the forced obstacle right before it, and the
                // forced obstacle is followed by nothing else.
                EXPECT_EQ(ids[slot] >= FIRST_FOLLOW_UP, slot > 0 && ids[slot - 1] == FORCED_OBSTACLE);
            }
            // Forcing goes on until a follow-up takes a forced slot.
            for (int slot = length / 3; slot < length && ids[slot] < FIRST_FOLLOW_UP; slot += length / 3) {
                // The forced slots lie a third of the length apart, such as 4 and 8 in a track of
                // 12.
                EXPECT_EQ(ids[slot], FORCED_OBSTACLE);
            }
            seen.insert(ids.begin(), ids.end());
        }
    }
    // Ids count from 0, so 18 different ones up to 17 leave no template undrawn.
    EXPECT_EQ(std::ssize(seen), TEMPLATES);
    EXPECT_EQ(*seen.rbegin(), TEMPLATES - 1);
}

TEST(WakeboardTrack, TheTrackOfAMonthIsTheSameOnEveryMachine) {
    Random random(MonthlySeed({.year = 2024, .month = 5}));
    // Changing the number or order of the draws changes this list, and with it the track of every
    // month. Slots 8 and 16 hold the forced 14; the 14 in slot 10 came by chance and still got its
    // follow-up.
    EXPECT_THAT(DrawTrack(MONTHLY_TRACK_LENGTH, TEMPLATES, random),
                testing::ElementsAre(11, 11, 2, 9, 9, 9, 4, 3, 14, 17, 14, 15, 12, 10, 3, 7, 14, 16, 6, 6, 2,
                                     12, 12, 9));
}

}  // namespace
}  // namespace kiro::small
