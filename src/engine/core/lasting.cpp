/*
 * Collects reset callbacks and runs each once, in the order of registration.
 */
#include "engine/core/lasting.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void ResetWithLasting(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetLasting() {
    while (!Resets().empty()) {
        // The list is emptied first, so a reset may register another for the next round.
        for (const auto& reset : std::exchange(Resets(), {})) reset();
    }
}

}  // namespace engine
