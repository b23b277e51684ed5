/*
 * Checks the texts made from durations, positions and dates: a bare "750" counts as seconds, 12 *
 * 60 + 30, and 59.7 seconds are cut to 59, not rounded.
 */
#include "media/audio/audio_texts.h"

#include <gmock/gmock.h>

namespace kiro::media {
namespace {

TEST(AudioTexts, DurationsAndTimes) {
    for (const auto& [duration, text] : std::map<std::string, std::string>{
             {"00:45:10", "45:10 Min."}, {"01:05:00", "01:05:00 Min."}, {"750", "12:30 Min."}, {"", ""}}) {
        EXPECT_EQ(DurationText(duration), text);
    }
    EXPECT_EQ(ClockText(3725.4), "01:02:05");
    EXPECT_EQ(ClockText(59.7), "00:00:59");
    EXPECT_EQ(DateText(std::chrono::year{2009} / 3 / 5), "05.03.09");
}

}  // namespace
}  // namespace kiro::media
