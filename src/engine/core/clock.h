#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/core/service.h"

namespace engine {

/// A moment on the device's local calendar; months and days count from 1.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const DateTime&) const = default;
};

/// The game clock and the calendar.
class Clock : public Service<Clock> {
public:
    static constexpr float FIXED_STEP = 0.02f;
    static constexpr float LONGEST_FRAME = 1.f / 3;

    /// With a `start`, the calendar begins there and moves with the frames; else it is the machine's.
    explicit Clock(std::optional<DateTime> start = {});

    /// Scales frame time, and with it waits, animation and physics. It holds across scenes.
    float speed = 1;

    /// Begins a frame. While the scene is `suspended`, frames take time but its clock stands still.
    void Advance(float realSeconds, bool suspended);
    /// Whether another fixed step is due in this frame; `Delta` is the fixed step until it says no.
    bool NextFixedStep();
    /// How far the frame has come from its last fixed step towards the next, from 0 to 1.
    float FixedStepFraction() const { return static_cast<float>(fixedBacklog / FIXED_STEP); }

    float Delta() const { return inFixedStep ? FIXED_STEP : delta; }
    /// The frame's time without the speed factor.
    float RealDelta() const { return realDelta; }
    /// Game seconds since the app started.
    double Time() const { return time; }
    /// Seconds since the app started, whatever the speed.
    double RealTime() const { return realTime; }
    std::uint64_t Frame() const { return frame; }

    std::chrono::system_clock::time_point UtcNow() const;
    std::int64_t UnixSeconds() const;
    DateTime LocalNow() const;

private:
    std::optional<std::chrono::system_clock::time_point> calendarStart;
    std::uint64_t frame = 0;
    float delta = 0;
    float realDelta = 0;
    double time = 0;
    double realTime = 0;
    double fixedBacklog = 0;
    bool inFixedStep = false;
};

/// The game seconds that this frame (or this fixed step) stands for.
inline float FrameTime() {
    return Clock::Get().Delta();
}

}  // namespace engine
