#pragma once

#include <functional>
#include <optional>

#include "main/app.h"

namespace CLI {
class App;
}

namespace kiro {

/// Reads the options that every program has, and those that `addOwn` declares. For --help, and for anything
/// that it does not know, it prints the help or one line and ends the program.
Launch ReadCommandLine(int argc, char** argv, const std::string& purpose,
                       const std::function<void(CLI::App&)>& addOwn);

}  // namespace kiro
