/*
 * Draws one picture for each clip with sox, then has ffmpeg tile them into the sheet. The pictures
 * pass between the two programs as numbered files in a temporary folder, which is removed on
 * success and on failure.
 */
#include "sheet.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

#include "samples.h"
#include "sox.h"

namespace sound {

void DrawSheet(const std::filesystem::path& folder, const std::filesystem::path& sheet) {
    std::vector<std::filesystem::path> clips;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".wav") clips.push_back(entry.path());
    }
    if (clips.empty()) throw std::runtime_error(folder.string() + " holds no WAV file");
    // A folder is listed in no set order; sorting fixes the place of each clip.
    std::ranges::sort(clips);

    // The process number keeps runs at the same time out of each other's pictures.
    const auto pictures = std::filesystem::temp_directory_path() / fmt::format("kiro-sheet-{}", ::getpid());
    std::filesystem::create_directories(pictures);
    try {
        for (std::size_t i = 0; i < clips.size(); ++i) {
            const Samples samples = ReadWave(clips[i]);
            const std::string title =
                fmt::format("{}  {:.2f} s", clips[i].stem().string(), double(samples.size()) / sampleRate);
            // At 24k samples a second the picture ends at 12 kHz. The names count from 000 without
            // gaps, as ffmpeg's "%03d" pattern expects.
            RunProgram({"sox", "-V1", clips[i].string(), "-n", "rate", "24k", "spectrogram", "-x", "420",
                        "-y", "241", "-z", "80", "-t", title, "-c", "0 to 12 kHz", "-o",
                        (pictures / fmt::format("{:03}.png", i)).string()});
        }
        // Sox makes the pictures of very short clips narrower: all are brought to one size, in one filter
        // graph, which would otherwise start anew, and lose what it held, at each change of size.
        constexpr std::size_t columns = 3;
        // Rounds up, so 7 clips get 3 rows.
        const std::size_t rows = (clips.size() + columns - 1) / columns;
        RunProgram({"ffmpeg", "-y", "-loglevel", "error", "-reinit_filter", "0", "-framerate", "1", "-i",
                    (pictures / "%03d.png").string(), "-vf",
                    fmt::format("scale=560:340,tile={}x{}:padding=6:color=white", columns, rows), "-frames:v",
                    "1", sheet.string()});
    } catch (...) {
        // Done before passing the fault on, so a failed run leaves no pictures behind.
        std::filesystem::remove_all(pictures);
        throw;
    }
    std::filesystem::remove_all(pictures);
}

}  // namespace sound
