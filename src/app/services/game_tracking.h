#pragma once

#include <string>
#include <string_view>

namespace kiro {

/// The analytics events of one game. They differ in the screen's name and the click text alone.
struct GameTracking {
    const char* game;

    void Page(std::string screen, std::string_view note = {}) const;
    void Action(std::string screen, std::string_view click) const;
    void Navigation(std::string screen, std::string_view click) const;
};

}  // namespace kiro
