/*
 * Formats durations, dates and second counts as label text; a duration given as bare seconds takes
 * the detour through the clock format, so both spellings end alike.
 */
#include "media/audio/audio_texts.h"

#include "engine/core/text.h"

namespace kiro::media {

using namespace engine;

std::string DurationText(std::string_view duration) {
    std::string text = Trim(duration);
    if (text.empty()) return text;
    // "3750" becomes "01:02:30" and keeps its hour below, since only a leading "00:" is cut.
    if (const auto seconds = ParseInt(text); seconds && *seconds >= 0) text = ClockText(*seconds);
    return text.substr(text.starts_with("00:") ? 3 : 0) + " Min.";
}

std::string DateText(std::chrono::sys_days date) {
    const std::chrono::year_month_day day{date};
    return fmt::format("{:02}.{:02}.{:02}", unsigned{day.day()}, unsigned{day.month()},
                       int{day.year()} % 100);
}

std::string ClockText(double seconds) {
    const auto whole = static_cast<long>(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace kiro::media
