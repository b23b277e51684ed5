/*
 * Keeps real time, which grows by the full length of each frame, and game time, which is scaled by
 * the speed and stands still while suspended. Advance adds to a backlog that NextFixedStep uses
 * up; it must be called until it returns false, which also turns Delta back to the frame's own. A
 * calendar with a start moves with real time.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <ctime>

namespace engine {

using std::chrono::system_clock;

Clock::Clock(std::optional<DateTime> start) {
    if (!start) return;
    // A tm counts months from 0 and years from 1900; the -1 lets mktime work out whether summer
    // time holds.
    std::tm local{.tm_sec = start->second,
                  .tm_min = start->minute,
                  .tm_hour = start->hour,
                  .tm_mday = start->day,
                  .tm_mon = start->month - 1,
                  .tm_year = start->year - 1900,
                  .tm_isdst = -1};
    calendarStart = system_clock::from_time_t(std::mktime(&local));
}

void Clock::Advance(float realSeconds, bool suspended) {
    ++frame;
    realTime += realSeconds;
    // After a hitch of 2 seconds realTime has moved by 2, but at speed 1 the game moves by a third
    // of a second.
    realDelta = std::min(realSeconds, LONGEST_FRAME);
    delta = suspended ? realDelta : realDelta * speed;
    if (suspended) return;
    time += delta;
    fixedBacklog += delta;
}

bool Clock::NextFixedStep() {
    // A backlog of 0.05 gives two steps and keeps about 0.01 for the next frame.
    inFixedStep = fixedBacklog >= FIXED_STEP;
    if (inFixedStep) fixedBacklog -= FIXED_STEP;
    return inFixedStep;
}

system_clock::time_point Clock::UtcNow() const {
    if (!calendarStart) return system_clock::now();
    return *calendarStart + duration_cast<system_clock::duration>(std::chrono::duration<double>(realTime));
}

std::int64_t Clock::UnixSeconds() const {
    return system_clock::to_time_t(UtcNow());
}

DateTime Clock::LocalNow() const {
    const std::time_t now = UnixSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace engine
