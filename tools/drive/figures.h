#pragma once

#include <vector>

namespace drive {

inline constexpr double MEGABYTE = 1024 * 1024;

/// The value that so many percent of all do not exceed; 0 of none.
double Percentile(std::vector<double> values, int percent);
/// The memory that this process occupies.
double ResidentMegabytes();

}  // namespace drive
