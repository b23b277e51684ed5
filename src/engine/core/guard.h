#pragma once

#include <exception>
#include <string>
#include <vector>

namespace engine {

/// Logs a mistake in the program that the app outlives, and keeps it for `TakeFaults`.
void ReportFault(const std::string& what);
/// The faults since the last call. The driver and the tests fail on any.
std::vector<std::string> TakeFaults();

/// Runs one step of app code; an exception ends only that step.
template <class Step>
void Guarded(Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        ReportFault(error.what());
    }
}

}  // namespace engine
