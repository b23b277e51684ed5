#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace test {

/// Steps a service whose work runs on other threads until `reached` holds; false if it never does.
inline bool StepUntil(const std::function<void()>& step, const std::function<bool()>& reached) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!reached()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        step();
    }
    return true;
}

}  // namespace test
