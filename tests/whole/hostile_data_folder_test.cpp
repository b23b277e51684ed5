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

TEST_F(HostileDataFolder, APhotoWhoseStoreCannotBeWrittenIsFoundAgain) {
    const auto photos = [&] {
        std::vector<Path> found;
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator{folder / "aktuelleSendung", missing}) {
            if (entry.path().filename().string().starts_with("bilderrahmen_")) found.push_back(entry.path());
        }
        return found;
    };
    const char* const APPROACH = "wait 1\ndrag 500 690 900 690 0.1 1.6\nuntil target DeviceCam\n";
    // The camera may take a while to start on a busy machine.
    const char* const PHOTO = "tap DeviceCam\nwait 3\ntap DeviceCam\nwait 0.5\n";
    // Each photo in turn, until its file is written.
    const auto takePhoto = [&](std::size_t count) {
        Play(PHOTO);
        driver->Until(
            "the photo's file", [&] { return photos().size() == count; }, 10);
    };
    Start("AktuelleSendungScene");
    Play(APPROACH);
    takePhoto(1);

    // As if the disk were full once the store has been read: the photo fits, the store does not.
    Start("AktuelleSendungScene", [&] {
        std::filesystem::rename(folder / "preferences.json", folder / "kept.json");
        std::filesystem::create_directories(folder / "preferences.json" / "in the way");
    });
    Play(APPROACH);
    takePhoto(2);
    app.reset();
    std::filesystem::remove_all(folder / "preferences.json");
    std::filesystem::rename(folder / "kept.json", folder / "preferences.json");

    Start("AktuelleSendungScene");
    EXPECT_EQ(photos().size(), 2);
    const std::vector<Path> kept = photos();
    for (int slot = 0; slot < 2; ++slot) {
        const Path listed = Preferences::Get().GetString(fmt::format("ak_se_ra_{}", slot));
        EXPECT_THAT(kept, testing::Contains(listed)) << slot;
    }
    EXPECT_GT(Preferences::Get().GetString("ak_se_ra_0"), Preferences::Get().GetString("ak_se_ra_1"));
}

}  // namespace
}  // namespace kiro
