#pragma once

#include "drive/driver.h"
#include "engine/core/text.h"

namespace kiro {

/// Reads the gate's number words off the screen, as a parent does; 0 stands for "Eins".
inline std::vector<int> ReadGateCode(drive::Driver& driver) {
    const std::vector<std::string> words{"Eins",  "Zwei",   "Drei", "Vier", "Fünf",
                                         "Sechs", "Sieben", "Acht", "Neun"};
    driver.UntilText("antippen");
    std::vector<int> code;
    for (const std::string& text : driver.Texts()) {
        for (const std::string& word : engine::Split(text, "  ")) {
            const auto found = std::ranges::find(words, word);
            if (found != words.end()) code.push_back(static_cast<int>(found - words.begin()));
        }
    }
    return code;
}

inline void PassGate(drive::Driver& driver) {
    for (int number : ReadGateCode(driver)) driver.Tap("EnterCode:" + std::to_string(number));
}

}  // namespace kiro
