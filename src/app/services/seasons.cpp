/*
 * Computes the dates of Easter, the egg hunt and Advent from the year alone, counting in
 * `sys_days` and handing out midnights as `DateTime`. `EggHuntAt` and `AdventAt` choose the year
 * whose season is running or comes next, and leave the dates to `EggHuntOf` and `AdventOf`.
 */
#include "app/services/seasons.h"

#include <chrono>

namespace kiro {

using namespace engine;
namespace chrono = std::chrono;

namespace {

constexpr chrono::days HUNT_BEFORE_EASTER{20};

chrono::sys_days DayOf(int year, unsigned month, unsigned day) {
    return chrono::year_month_day{chrono::year{year}, chrono::month{month}, chrono::day{day}};
}

DateTime Midnight(chrono::sys_days day) {
    const chrono::year_month_day date{day};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

chrono::sys_days DayOf(const DateTime& midnight) {
    return DayOf(midnight.year, midnight.month, midnight.day);
}

}  // namespace

DateTime Seasons::EasterSunday(int year) {
    // The computus of the Gregorian calendar, after Meeus.
    const int golden = year % 19;
    const int century = year / 100;
    const int leapDays = century / 4;
    const int correction = (century + 8) / 25;
    const int lunar = (century - correction + 1) / 3;
    const int epact = (19 * golden + century - leapDays - lunar + 15) % 30;
    // The 32 keeps the sum from going negative, since at most 29 and 3 are subtracted.
    const int weekday = (32 + 2 * (century % 4) + 2 * (year % 100 / 4) - epact - year % 100 % 4) % 7;
    const int shift = (golden + 11 * epact + 22 * weekday) / 451;
    const int marchDay = epact + weekday - 7 * shift + 114;
    // For 2024 `epact` is 4, `weekday` 5 and `shift` 0, so `marchDay` is 123: month 3, day 30 + 1,
    // the 31st of March.
    return {year, marchDay / 31, marchDay % 31 + 1};
}

Seasons::Advent Seasons::AdventOf(int year) {
    // The fourth Sunday is the last one before Christmas Day.
    const chrono::sys_days christmasEve = DayOf(year, 12, 24);
    // Weekdays differ by 0 to 6 days, so a Sunday stays as it is; Tuesday, 24 December 2024, goes
    // back 2 days to the 22nd.
    const chrono::sys_days fourth = christmasEve - (chrono::weekday{christmasEve} - chrono::Sunday);
    Advent advent{.end = {year + 1, 1, 6}};
    for (int n = 0; n < 4; ++n) advent.sundays[n] = Midnight(fourth - chrono::weeks{3 - n});
    return advent;
}

Seasons::EggHunt Seasons::EggHuntOf(int year) {
    const chrono::sys_days easter = DayOf(EasterSunday(year));
    // Ends at the midnight after Easter Sunday, so that day counts in full: in 2024 from 11 March
    // to 1 April.
    return {year, Midnight(easter - HUNT_BEFORE_EASTER), Midnight(easter + chrono::days{1})};
}

Seasons::EggHunt Seasons::EggHuntAt(DateTime now) {
    const EggHunt hunt = EggHuntOf(now.year);
    return now <= hunt.end ? hunt : EggHuntOf(now.year + 1);
}

Seasons::Advent Seasons::AdventAt(DateTime now) {
    // Until Epiphany it is still last year's Advent.
    return AdventOf(now <= DateTime{now.year, 1, 6} ? now.year - 1 : now.year);
}

}  // namespace kiro
