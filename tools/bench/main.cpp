// Measures the app with software OpenGL at 1280 x 720, and prints each figure beside its goal.

#include <cstdio>
#include <numeric>

#include <fmt/format.h>

#include "app/services/preference_keys.h"
#include "drive/driver.h"
#include "drive/figures.h"
#include "engine/device/recording_device.h"
#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temp_folder.h"
#include "main/app.h"

namespace {

using namespace engine;
using drive::Percentile;

double Milliseconds(const Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
}

/// What one of the programs beside this one printed, and how soon its first line came.
struct Output {
    Output(std::string_view program, std::string_view script = {}) {
        const std::string command = fmt::format("printf '{}' | \"$KIRO_BIN\"/{}", script, program);
        std::unique_ptr<FILE, int (*)(FILE*)> pipe{nullptr, pclose};
        const auto readLine = [&] {
            char line[1000];
            if (std::fgets(line, sizeof line, pipe.get())) lines.emplace_back(line);
        };
        firstLine = Milliseconds([&] {
            pipe.reset(popen(command.c_str(), "r"));
            readLine();
        });
        while (!std::feof(pipe.get())) readLine();
    }

    std::vector<std::string> lines;
    double firstLine;
};

double TypicalLaunch(std::string_view program, std::string_view script = {}) {
    std::vector<double> times;
    while (times.size() < 5) times.push_back(Output{program, script}.firstLine);
    return Percentile(times, 50);
}

/// After a walk all round it.
double MegabytesInTheWorld() {
    const Output run{"kiro-drive --draw --scene StartScene",
                     "wait 1\\ndrag 300 690 1000 690 0.2 25\\ndrag 1000 690 300 690 0.2 50\\nstats\\n"};
    return std::stod(run.lines.back().substr(run.lines.back().rfind(':') + 1));
}

/// The app with nothing cached, drawing every frame.
struct FreshApp {
    explicit FreshApp(const std::string& scene)
        : app({.dataFolder = folder.Root(), .scene = scene},
              {.device = std::make_unique<RecordingDevice>(DeviceSettings{}),
               .audio = AudioOutput::LOOPBACK,
               .seed = 1}) {
        driver.drawsEveryFrame = true;
        // Enough crystals for every level of the robot game.
        std::vector<int> crystals(80);
        std::iota(crystals.begin(), crystals.end(), 100);
        Preferences::Get().SetString(kiro::PreferenceKeys::DIZOZODO_PROGRESS,
                                     fmt::to_string(fmt::join(crystals, ";")));
    }

    TempFolder folder;
    kiro::App app;
    drive::Driver driver{app.Engine()};
};

/// The worst of a figure, and where it was met.
struct Worst {
    void Note(double candidate, const std::string& where) {
        if (candidate > value) *this = {candidate, where};
    }

    double value = 0;
    std::string scene;
};

struct SceneFigures {
    Worst building, drawing, logic, longestFrame, nextLongestFrame, resting;
    double restingWorld = 0;
};

/// The cores that the scene keeps busy 10 s after it opened, untouched, with a frame every 1/60 s drawn as
/// the app's own loop draws it. The app draws from its first frame on, so by then the graphics driver has
/// made its pipelines and the scene's pictures are on the card: the last second before is drawn too, or the
/// count would hold that one-off work.
double CoresAtRest(const std::string& scene) {
    constexpr float SETTLING = 10, DRAWN_BEFORE = 1, RESTING = 3;
    FreshApp fresh{scene};
    fresh.app.Open();
    fresh.driver.drawsEveryFrame = false;
    fresh.driver.Wait(SETTLING - DRAWN_BEFORE);
    fresh.driver.drawsEveryFrame = true;
    fresh.driver.Wait(DRAWN_BEFORE);
    return drive::CoresUsedBy(
        [&] { drive::Paced(RESTING, 1 / fresh.driver.frameTime, [&] { fresh.driver.Frames(); }); });
}

void MeasureScene(const std::string& scene, SceneFigures& worst) {
    // One app runs at a time.
    const double resting = CoresAtRest(scene);
    FreshApp fresh{scene};
    drive::Driver& driver = fresh.driver;
    const double building = Milliseconds([&] { fresh.app.Open(); });

    // Behind the curtain, lists and pictures arrive and the first pictures go to the graphics card.
    driver.Wait(2.5f);
    std::vector<double> all = driver.TakeRecord().logic;
    for (int swipe = 0; swipe < 3; ++swipe) {
        driver.Drag({1000, 400}, {300, 400}, 0.3f, 0.7f);
        driver.Wait(0.7f);
    }
    const drive::FrameRecord shown = driver.TakeRecord();
    all.insert(all.end(), shown.logic.begin(), shown.logic.end());
    std::ranges::sort(all, std::greater{});

    const double drawing = Percentile(shown.drawing, 99) * 1000, logic = Percentile(shown.logic, 99) * 1000;
    fmt::print("{:28}{:9.1f}{:9.1f}{:9.2f}{:9.1f}{:9}{:9.2f}\n", scene, building, drawing, logic,
               all[0] * 1000, shown.mostDrawCalls, resting);
    worst.resting.Note(resting, scene);
    if (scene == "StartScene") worst.restingWorld = resting;
    worst.building.Note(building, scene);
    worst.drawing.Note(drawing, scene);
    worst.logic.Note(logic, scene);
    worst.longestFrame.Note(all[0] * 1000, scene);
    worst.nextLongestFrame.Note(all[1] * 1000, scene);
}

double GrowthOver200Changes() {
    const char* const round[]{"StartScene", "Mediathek", "GameSelectScene", "DizoZodoLevel01",
                              "HolodeckScene"};
    FreshApp fresh{round[0]};
    fresh.app.Open();
    const auto change = [&](int times) {
        for (int i = 0; i < times; ++i) {
            fresh.app.Engine().Open(round[i % std::size(round)]);
            fresh.driver.UntilIdle();
            fresh.driver.Frames(5);
        }
        return drive::ResidentMegabytes();
    };
    const double before = change(25);
    return change(200) - before;
}

void Report(std::string_view what, const Worst& figure, double goal, std::string_view unit) {
    fmt::print("{:46}{:8.1f} {}  goal {:6.1f} {}  {:8}{}\n", what, figure.value, unit, goal, unit,
               figure.value <= goal ? "met" : "MISSED", figure.scene);
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", true);  // as the driver has it
    setenv("KIRO_BIN", std::filesystem::read_symlink("/proc/self/exe").parent_path().c_str(), true);
    const Output bare{"kiro-bare-loop"};
    const double bareMegabytes = std::stod(bare.lines.at(0)), bareFrame = std::stod(bare.lines.at(1));
    const double bareResting = std::stod(bare.lines.at(2));
    fmt::print("The bare loop: {:.1f} ms a frame, {:.0f} MB, {:.2f} cores at 60 frames a second\n\n",
               bareFrame, bareMegabytes, bareResting);

    std::vector<std::string> scenes{argv + 1, argv + argc};
    const bool whole = scenes.empty();
    if (whole) {
        const FreshApp fresh{""};
        for (const SceneEntry& entry : Stage::Get().Catalogue().Entries()) scenes.push_back(entry.name);
    }
    fmt::print("{:28}{:>9}{:>9}{:>9}{:>9}{:>9}{:>9}\n", "milliseconds; at rest, cores", "building", "drawing",
               "logic", "longest", "calls", "at rest");
    SceneFigures worst;
    for (const std::string& scene : scenes) MeasureScene(scene, worst);

    fmt::print("\n");
    Report("drawing a frame, 99th percentile", worst.drawing, 2.5 * bareFrame, "ms");
    Report("a frame's logic, 99th percentile", worst.logic, 1, "ms");
    Report("longest logic (a list, a stream's start)", worst.longestFrame, 100, "ms");
    Report("longest logic of any other frame", worst.nextLongestFrame, 16, "ms");
    Report("building a scene", worst.building, 100, "ms");
    fmt::print("{:46}{:8.2f} cores, the most {:.2f} ({}); the bare loop {:.2f}\n",
               "processor at rest in the world", worst.restingWorld, worst.resting.value, worst.resting.scene,
               bareResting);
    if (!whole) return EXIT_SUCCESS;
    Report("launch to the first picture", {TypicalLaunch("kiro-drive --draw", "wait 0.02\\n")},
           1.5 * TypicalLaunch("kiro-bare-loop"), "ms");
    Report("resident memory in the world", {MegabytesInTheWorld()}, bareMegabytes + 90, "MB");
    Report("growth over 200 scene changes", {GrowthOver200Changes()}, 5, "MB");
}
