/*
 * Runs the app without a window, steered by a script. The command line fills the launch settings
 * and the platform options; the app takes over the platform, a driver wraps its engine, and
 * RunScript feeds commands to the driver until one fails or the input ends. The exit status tells
 * which of the two it was.
 */
#include <fstream>
#include <iomanip>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/script.h"
#include "engine/device/recording_device.h"
#include "engine/graphics/painter.h"
#include "engine/storage/temp_folder.h"
#include "main/command_line.h"

namespace {

engine::DateTime ReadDate(const std::string& text) {
    std::tm read{};
    std::istringstream stream{text};
    // `get_time` stops after the minutes and leaves what follows unread, so the length is compared
    // too. `sizeof` counts the closing zero of the literal, hence 17 - 1 = 16 characters.
    if (!(stream >> std::get_time(&read, "%Y-%m-%dT%H:%M")) || text.size() != sizeof "2022-12-18T12:00" - 1) {
        throw CLI::ValidationError("--date", "expected a time such as 2022-12-18T12:00, not " + text);
    }
    // `std::tm` counts years from 1900 and months from 0: December 2022 is read as 122 and 11.
    return {read.tm_year + 1900, read.tm_mon + 1, read.tm_mday, read.tm_hour, read.tm_min};
}

}  // namespace

int main(int argc, char** argv) {
    // Mesa would keep compiled shaders in the user's home folder.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", false);

    engine::EngineOptions platform{.audio = engine::AudioOutput::LOOPBACK};
    std::string script;
    bool draw = false;
    kiro::Launch launch =
        kiro::ReadCommandLine(argc, argv, "Plays Kiro by commands, without a window", [&](CLI::App& options) {
            const auto takeDate = [&](const std::string& text) { platform.date = ReadDate(text); };
            options.add_option_function<std::string>("--date", takeDate, "The local time at the start")
                ->type_name("YYYY-MM-DDTHH:MM");
            options.add_option("--seed", platform.seed, "Makes all chance repeat")->type_name("N");
            options.add_flag("--draw", draw, "Draw every frame");
            options.add_option("SCRIPT", script, "The commands (else from standard input)")
                ->check(CLI::ExistingFile);
        });

    try {
        // Declared before the app, so that the folder is destroyed after it. It stays empty if the
        // command line named a data folder.
        std::optional<engine::TempFolder> scratch;
        if (launch.dataFolder.empty()) launch.dataFolder = scratch.emplace().Root();
        platform.device = std::make_unique<engine::RecordingDevice>(launch.settings.device);
        platform.screen.startAtOnce = draw;
        // `platform` is moved from here, so every option has to be set above.
        kiro::App app{launch, std::move(platform)};
        app.Open();
        drive::Driver driver{app.Engine()};
        driver.drawsEveryFrame = draw;
        engine::Painter::measureMagnification = true;
        std::ifstream file{script};
        return drive::RunScript(driver, script.empty() ? std::cin : file, std::cout) ? EXIT_SUCCESS
                                                                                     : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "kiro-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
