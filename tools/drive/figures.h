#pragma once

#include <functional>
#include <vector>

namespace drive {

inline constexpr double MEGABYTE = 1024 * 1024;

/// The value that so many percent of all do not exceed; 0 of none.
double Percentile(std::vector<double> values, int percent);
/// The memory that this process occupies.
double ResidentMegabytes();
/// The processor cores that this process kept busy, on average, while it did that work: 1 is one core.
double CoresUsedBy(const std::function<void()>& work);
/// Calls `frame` at `framesPerSecond` for so many seconds, as a window's loop would.
void Paced(double seconds, double framesPerSecond, const std::function<void()>& frame);

}  // namespace drive
