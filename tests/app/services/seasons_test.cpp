/*
 * Checks the calendar arithmetic behind the Easter and Advent seasons with chosen dates. The first
 * tests pin the days of a given year; the last asks which season belongs to a moment, so it leans
 * on those same days being right. The calls are static and take the year or the time as an
 * argument, so no clock has to be set up.
 */
#include "app/services/seasons.h"

#include <gmock/gmock.h>

namespace kiro {
namespace {

using engine::DateTime;
using testing::ElementsAre;
using testing::FieldsAre;

TEST(Seasons, EasterFallsOnTheRightSunday) {
    // From the earliest possible date to the latest, across century years.
    const std::pair<int, DateTime> easters[] = {
        {1818, {1818, 3, 22}}, {1943, {1943, 4, 25}}, {2000, {2000, 4, 23}}, {2008, {2008, 3, 23}},
        {2019, {2019, 4, 21}}, {2021, {2021, 4, 4}},  {2022, {2022, 4, 17}}, {2026, {2026, 4, 5}},
        {2027, {2027, 3, 28}}, {2030, {2030, 4, 21}}, {2038, {2038, 4, 25}}, {2100, {2100, 3, 28}},
        {2285, {2285, 3, 22}},
    };
    for (const auto& [year, easter] : easters) EXPECT_EQ(Seasons::EasterSunday(year), easter) << year;
}

TEST(Seasons, AdventHasFourSundaysBeforeChristmasDay) {
    EXPECT_THAT(Seasons::AdventOf(2022),
                FieldsAre(ElementsAre(DateTime{2022, 11, 27}, DateTime{2022, 12, 4}, DateTime{2022, 12, 11},
                                      DateTime{2022, 12, 18}),
                          DateTime{2023, 1, 6}));
    // Christmas Eve on a Sunday is itself the fourth.
    EXPECT_THAT(Seasons::AdventOf(2023).sundays, ElementsAre(DateTime{2023, 12, 3}, DateTime{2023, 12, 10},
                                                             DateTime{2023, 12, 17}, DateTime{2023, 12, 24}));
    // The fourth Sunday moves between 18 December, when Christmas Day is itself a Sunday as in
    // 2022, and the 24th; these years try days in between.
    for (const auto& [year, fourth] : {std::pair{2019, 22}, {2021, 19}, {2026, 20}, {2027, 19}, {2030, 22}})
        EXPECT_EQ(Seasons::AdventOf(year).sundays[3], (DateTime{year, 12, fourth})) << year;
}

TEST(Seasons, TheSeasonIsTheOneThatIsOnOrComesNext) {
    EXPECT_THAT(Seasons::EggHuntOf(2019), FieldsAre(2019, DateTime{2019, 4, 1}, DateTime{2019, 4, 22}));
    // The end still counts as part of the season: midnight at the start of 6 April 2026 gives
    // 2026, one second later gives 2027.
    const std::pair<DateTime, int> hunts[] = {
        {{2026, 1, 1}, 2026},   {{2026, 4, 6}, 2026},          {{2026, 4, 6, 0, 0, 1}, 2027},
        {{2026, 12, 29}, 2027}, {{2019, 3, 31, 23, 59}, 2019}, {{2019, 4, 22, 0, 1}, 2020},
    };
    for (const auto& [now, year] : hunts) EXPECT_EQ(Seasons::EggHuntAt(now).year, year);

    // This season runs on over New Year, so midnight on 6 January 2027 still belongs to the Advent
    // that began on 29 November 2026.
    const std::pair<DateTime, DateTime> advents[] = {
        {{2026, 12, 29}, {2026, 11, 29}},        {{2027, 1, 6}, {2026, 11, 29}},
        {{2027, 1, 6, 0, 0, 1}, {2027, 11, 28}}, {{2022, 1, 6}, {2021, 11, 28}},
        {{2022, 1, 6, 0, 1}, {2022, 11, 27}},    {{2030, 6, 1}, {2030, 12, 1}},
    };
    for (const auto& [now, first] : advents) EXPECT_EQ(Seasons::AdventAt(now).sundays[0], first);
}

}  // namespace
}  // namespace kiro
