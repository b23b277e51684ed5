/*
 * Keeps a mark for each month won and a running total in the preferences.
 */
#include "games/small/wakeboard/won_months.h"

#include <fmt/format.h>

#include "app/services/preference_keys.h"
#include "engine/core/clock.h"
#include "engine/storage/preferences.h"

namespace kiro::small {

using namespace engine;

namespace {

std::string KeyOfThisMonth() {
    const DateTime today = Clock::Get().LocalNow();
    // Year and month are part of the key, so a new month starts out unwon without any reset.
    return fmt::format("{}_{}_{}", PreferenceKeys::WAKEBOARD_MONTHLY_FINISHED, today.year, today.month);
}

}  // namespace

bool IsThisMonthWon() {
    return Preferences::Get().GetInt(KeyOfThisMonth()) == 1;
}

int WonMonthCount() {
    return Preferences::Get().GetInt(PreferenceKeys::WAKEBOARD_MONTHLY_ALL);
}

void SaveMonthlySuccess() {
    // Winning again in the same month must not raise the total.
    if (IsThisMonthWon()) return;
    Preferences::Get().SetInt(KeyOfThisMonth(), 1);
    Preferences::Get().SetInt(PreferenceKeys::WAKEBOARD_MONTHLY_ALL, WonMonthCount() + 1);
}

}  // namespace kiro::small
