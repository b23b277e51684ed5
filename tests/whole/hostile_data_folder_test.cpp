#include <chrono>

#include "drive/figures.h"
#include "engine/storage/preferences.h"
#include "media/services/mt_save.h"
#include "support/app_test.h"

namespace kiro {
namespace {

using namespace engine;

/// A data folder that has been tampered with, or that a fault has swollen.
class HostileDataFolder : public AppTest {};

TEST_F(HostileDataFolder, SwollenFilesAtStartAreSetAside) {
    Start("Mediathek");
    Preferences::Get().SetInt("se_wl_vi", 0);
    Preferences::Get().Save();
    media::MTSave::Get().AddFavFilm(7);
    media::MTSave::flush();
    app.reset();

    // Each a good record followed by a gigabyte, which takes no room on disk.
    constexpr std::uintmax_t GIGABYTE = 1 << 30;
    for (const char* name : {"preferences.json", "MTSave.gd"})
        std::filesystem::resize_file(folder / name, GIGABYTE);
    const double residentBefore = drive::ResidentMegabytes();
    const auto begun = std::chrono::steady_clock::now();
    Start("Mediathek");
    EXPECT_EQ(Preferences::Get().GetInt("se_wl_vi", 1), 1);
    EXPECT_THAT(media::MTSave::Get().GetFavFilmIDs(), testing::IsEmpty());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
    const double grown = drive::ResidentMegabytes() - residentBefore;
    std::printf("The start took %.2f s and %.0f MB more\n", took.count(), grown);
    EXPECT_LT(took.count(), 5);
    EXPECT_LT(grown, 200);

    // Set aside, so that the next start does not read it again; the new store is small.
    for (const char* name : {"preferences.json", "MTSave.gd"}) {
        EXPECT_EQ(std::filesystem::file_size(folder / (std::string{name} + ".damaged")), GIGABYTE) << name;
        EXPECT_TRUE(!FileExists(folder / name) || std::filesystem::file_size(folder / name) < 4096) << name;
    }
}

}  // namespace
}  // namespace kiro
