#pragma once

// The record of the months whose track has been won.
namespace kiro::small {

bool IsThisMonthWon();
int WonMonthCount();
/// Counts this month, unless it has been counted.
void SaveMonthlySuccess();

}  // namespace kiro::small
