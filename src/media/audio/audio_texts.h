#pragma once

#include "media/audio/audiobook.h"

// How what a feed says of an item is shown.
namespace kiro::media {

/// "12:30 Min." for "00:12:30", and for "750", since some feeds count seconds.
std::string DurationText(std::string_view duration);
/// "05.03.19"
std::string DateText(std::chrono::sys_days date);
/// As hh:mm:ss.
std::string ClockText(double seconds);

}  // namespace kiro::media
