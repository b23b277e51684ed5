/*
 * Gathers reset callbacks and calls them in order, round after round, until none is left.
 */
#include "engine/core/static.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void ResetWithStatics(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetStatics() {
    while (!Resets().empty()) {
        // Swapping the list out lets a callback add to it during the loop.
        for (const auto& reset : std::exchange(Resets(), {})) reset();
    }
}

}  // namespace engine
