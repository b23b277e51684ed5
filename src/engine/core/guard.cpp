/*
 * Logs each reported fault and keeps the first sixteen since the last take; later ones reach only
 * the log.
 */
#include "engine/core/guard.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::size_t MOST_FAULTS_KEPT = 16;
std::vector<std::string> faults;

}  // namespace

void ReportFault(const std::string& what) {
    LogError("{}", what);
    if (faults.size() < MOST_FAULTS_KEPT) faults.push_back(what);
}

std::vector<std::string> TakeFaults() {
    return std::exchange(faults, {});
}

}  // namespace engine
