/*
 * Measures the process and paces calls: percentiles over samples, resident memory, processor time
 * per second of work, and a loop at a fixed rate. No state is shared between the functions.
 */
#include "drive/figures.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

namespace drive {

double Percentile(std::vector<double> values, int percent) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // The rank is rounded up, so of 10 values 50 percent picks the fifth smallest and 99 percent
    // the largest. `percent` must lie between 1 and 100, as 0 would give no valid index.
    return values[(values.size() * percent + 99) / 100 - 1];
}

double ResidentMegabytes() {
    double allPages = 0, residentPages = 0;
    std::ifstream{"/proc/self/statm"} >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / MEGABYTE;
}

namespace {

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

double CoresUsedBy(const std::function<void()>& work) {
    const double processorBefore = ProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // The lower bound keeps the division finite when the work ends within one clock tick.
    return (ProcessorSeconds() - processorBefore) / std::max(elapsed.count(), 1e-6);
}

void Paced(double seconds, double framesPerSecond, const std::function<void()>& frame) {
    const auto start = std::chrono::steady_clock::now();
    const std::chrono::duration<double> period{1 / framesPerSecond};
    for (int frames = 0; frames < seconds * framesPerSecond; ++frames) {
        frame();
        // Each deadline counts from the start, so oversleeping does not add up.
        std::this_thread::sleep_until(start + (frames + 1) * period);
    }
}

}  // namespace drive
