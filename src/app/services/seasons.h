#pragma once

#include <array>

#include "engine/core/clock.h"

namespace kiro {

/// The feasts on which the world's seasons hang, and the season that is on at a moment or comes next. A
/// season's days begin and end at 00:00 local time.
struct Seasons {
    struct EggHunt {
        /// The year of its Easter, under which the hunt's progress is kept.
        int year;
        engine::DateTime start;
        engine::DateTime end;
    };

    struct Advent {
        /// The first to the fourth Sunday of Advent.
        std::array<engine::DateTime, 4> sundays;
        /// The Epiphany after them.
        engine::DateTime end;
    };

    /// The Western (Gregorian) date.
    static engine::DateTime EasterSunday(int year);
    /// The Sundays of the Advent that begins in `year`.
    static Advent AdventOf(int year);
    /// From 20 days before Easter Sunday to Easter Monday, both included.
    static EggHunt EggHuntOf(int year);

    // The season that `now` lies in, or else the next one.
    static EggHunt EggHuntAt(engine::DateTime now);
    static Advent AdventAt(engine::DateTime now);
};

}  // namespace kiro
