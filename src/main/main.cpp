/*
 * Runs the app on a desktop. The command line is read first and may end the program; then the data
 * folder is settled, and the app is built with a desktop device and the speakers, opened and run.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/device/desktop_device.h"
#include "main/command_line.h"

namespace {

// An empty XDG_DATA_HOME counts as unset. Without HOME too, the folder lies below the working
// directory.
std::filesystem::path UsualDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path{data} / "kiro";
    const char* home = std::getenv("HOME");
    return std::filesystem::path{home ? home : "."} / ".local/share/kiro";
}

}  // namespace

int main(int argc, char** argv) {
    bool fullscreen = false;
    kiro::Launch launch = kiro::ReadCommandLine(
        argc, argv, "Kiro: a world, films, podcasts and games for children",
        [&](CLI::App& options) { options.add_flag("--fullscreen", fullscreen, "Fill the whole display"); });
    if (launch.dataFolder.empty()) launch.dataFolder = UsualDataFolder();

    // An exception from building, opening or running the app, such as a missing first scene,
    // becomes one line and a failing exit code.
    try {
        kiro::App app{launch,
                      {.device = std::make_unique<engine::DesktopDevice>(launch.settings.device),
                       .screen = {.fullscreen = fullscreen, .offscreen = false},
                       .audio = engine::AudioOutput::SPEAKERS}};
        app.Open();
        app.Engine().Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "kiro: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
