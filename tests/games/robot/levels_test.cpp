/*
 * Solves every robot level in order with a stored program, at two frame rates, and checks that
 * level files with mistakes are refused with the right reason. The solving test goes from level to
 * level in one run: it reads the hints, enters and runs the program for each stretch, then moves
 * on with NextLevel. Saved crystals add up on the way, so a crystal missed in any level shows at
 * once.
 */
#include "engine/core/text.h"
#include "games/robot/robot_test.h"

namespace kiro::robot {
namespace {

/// A program for each stretch between two checkpoints.
constexpr std::array<const char*, LEVELS> SOLUTIONS{"FFFF",
                                                    "FFFLFF",
                                                    "FFRFFLFF",
                                                    "FUFFFBRFF",
                                                    "FJFJF",
                                                    "FJLFJRFFRFF",
                                                    "FFLFFRFF FJRFF",
                                                    "FFLJFRF FJFRFF LFFLFRFJ",
                                                    "FFFFFRFF",
                                                    "FLFFBBRFFJLF",
                                                    "FLFRFFRFLFFF",
                                                    "111:FFF",
                                                    "111:FLJR",
                                                    "111F:FJFL",
                                                    "1R1L1:FFF 111:JLFR",
                                                    "FFFF",
                                                    "FFRFFLF",
                                                    "FFFFFLJ",
                                                    "111:FLJR",
                                                    "FFUFF",
                                                    "FLJFUFFRFF",
                                                    "FFFLJFRF",
                                                    "F111:FJ",
                                                    "FLF1J:BRFF FLFBRJ FJFLJF"};

// The parameter is the number of frames a second.
class AllRobotLevels : public RobotTest, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(FramesASecond, AllRobotLevels, testing::Values(60, 30),
                         testing::PrintToStringParamName());

TEST_P(AllRobotLevels, AreSolvedInOrderWithEveryCrystal) {
    // Open analytics requests would hold the run to real time.
    Start("DizoZodoLevelSelect",
          [] { engine::Preferences::Get().SetInt(TrackingKeys::TRACKING_DISABLED, 1); });
    // The same programs must work with steps of 1/60 and 1/30 of a second, so the outcome may not
    // depend on the frame rate.
    driver->frameTime = 1.f / GetParam();
    driver->TapWhenThere("PlayLevel:DizoZodoLevel01");
    for (int number = 1; number <= LEVELS; ++number) {
        SCOPED_TRACE(LevelSceneName(number));
        ReadHints(number);
        // A blank separates the stretches. Level 7, for example, runs "FFLFFRFF" up to its
        // checkpoint and "FJRFF" from there. Editing has to be possible again before the next
        // program can be entered.
        for (const std::string& program : engine::Split(SOLUTIONS[number - 1], " ")) {
            Run(program);
            UntilEditing();
        }
        driver->TapWhenThere("NextLevel");
        // The saved text joins crystal ids with semicolons. At three crystals a level it holds 3
        // ids after the first level and 6 after the second.
        ASSERT_EQ(engine::Split(Saved(), ";").size(), number * CRYSTALS_PER_LEVEL);
    }
    // After the last level, NextLevel leads back to the level select, where level 24 can still be
    // played.
    driver->UntilScene("DizoZodoLevelSelect");
    driver->UntilTarget("PlayLevel:DizoZodoLevel24");
}

TEST(RobotLevelFile, IsRefusedWithTheReason) {
    // Each text breaks one rule: a line of an unknown kind, a robot without the sign for its
    // direction, no goal, only two crystals, and a checkpoint that splits the way into stretches
    // without a view for each.
    const std::pair<const char*, const char*> cases[]{
        {"slots 5\nmap\n1R> 1* 1* 1* 1G", "unreadable line: slots 5"},
        {"map\n1R 1* 1* 1* 1G", "unknown field: 1R"},
        {"map\n1R> 1* 1* 1*", "not one robot and one goal"},
        {"map\n1R> 1* 1o 1G", "not three crystals"},
        {"map\n1R> 1* 1* 1C 1* 1G", "not one view for each stretch"},
    };
    for (const auto& [text, reason] : cases) EXPECT_EQ(ParseLevel(text).Error(), reason);
}

}  // namespace
}  // namespace kiro::robot
