#include "drive/figures.h"

#include <algorithm>
#include <fstream>

#include <unistd.h>

namespace drive {

double Percentile(std::vector<double> values, int percent) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[(values.size() * percent + 99) / 100 - 1];
}

double ResidentMegabytes() {
    double allPages = 0, residentPages = 0;
    std::ifstream{"/proc/self/statm"} >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / MEGABYTE;
}

}  // namespace drive
