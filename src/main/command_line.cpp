/*
 * Turns the program's arguments into a Launch. Each option has a callback that checks its text and
 * writes to the launch while the arguments are parsed. A callback refuses a value by throwing a
 * validation error, which ends up in the same handler as the parser's own errors.
 */
#include "main/command_line.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/text.h"
#include "main/catalogue.h"

namespace kiro {
namespace {

using namespace engine;

constexpr int BAD_USAGE = 2;

// A part that is no number becomes 0 and so falls below the smallest size. The count of parts
// needs its own check: "1280" alone would pass as 1280 by 1280, and "800x5x600" as 800 by 600.
IVec2 ReadSize(const std::string& text) {
    constexpr int SMALLEST = 64, LARGEST = 8192;
    const auto parts = Split(text, "x");
    const IVec2 size{ParseInt(parts.front()).value_or(0), ParseInt(parts.back()).value_or(0)};
    if (parts.size() != 2 || size != glm::clamp(size, SMALLEST, LARGEST)) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT such as 1280x720, not " + text);
    }
    return size;
}

}  // namespace

Launch ReadCommandLine(int argc, char** argv, const std::string& purpose,
                       const std::function<void(CLI::App&)>& addOwn) {
    Launch launch;
    CLI::App options{purpose};
    const auto add = [&](const char* name, const char* value, const char* help,
                         std::function<void(const std::string&)> take) {
        options.add_option_function<std::string>(name, take, help)->type_name(value);
    };
    add("--settings", "FILE", "The settings, in TOML", [&](const std::string& file) {
        const auto settings = ReadSettings(file);
        if (!settings) throw CLI::ValidationError("--settings", settings.Error());
        launch.settings = *settings;
    });
    add("--data-dir", "DIR", "Where all is kept that outlasts a run",
        [&](const std::string& folder) { launch.dataFolder = folder; });
    add("--scene", "NAME", "Start in that scene", [&](const std::string& name) {
        if (!AllScenes().Find(name)) throw CLI::ValidationError("--scene", "there is no scene " + name);
        launch.scene = name;
    });
    add("--size", "WxH", "The screen in pixels (1280x720)",
        [&](const std::string& size) { launch.size = ReadSize(size); });
    // Declared before parsing, so whatever these options write to must live until this function
    // returns.
    addOwn(options);

    // Success is itself a kind of ParseError, so it has to be caught first, or --help would end as
    // bad usage.
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& help) {
        std::exit(options.exit(help));
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", std::filesystem::path{argv[0]}.filename().string(), error.what());
        std::exit(BAD_USAGE);
    }
    return launch;
}

}  // namespace kiro
