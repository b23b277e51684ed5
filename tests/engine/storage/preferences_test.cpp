/*
 * Saves, reloads and damages the store in preferences.json. A fixture folder serves as the data
 * folder, and each Preferences built afterwards reads from there without being given a path. Save
 * hands the writing to another thread, so the tests end the store or wait before they look at the
 * saved file.
 */
#include "engine/storage/preferences.h"

#include <thread>

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "engine/storage/temp_folder.h"

namespace engine {
namespace {

struct PreferencesTest : testing::Test {
    // Built first and removed last, since data is built from its path.
    TempFolder folder;
    DataFolder data{folder.Root()};
};

TEST_F(PreferencesTest, KeepWhatWasSaved) {
    {
        Preferences first;
        first.SetInt("number", -7);
        first.SetString("text", "\"Grüße\"\n");
        first.SetInt("gone", 1);
        first.Save();
        first.DeleteKey("gone");
        first.SaveIfChanged();
        // Never saved, and the end of the store does not save it either.
        first.SetInt("unsaved", 1);
    }
    const Preferences second;
    EXPECT_EQ(second.GetInt("number"), -7);
    EXPECT_EQ(second.GetString("text"), "\"Grüße\"\n");
    EXPECT_EQ(second.GetInt("text", 5), 5);
    EXPECT_FALSE(second.HasKey("gone"));
    EXPECT_FALSE(second.HasKey("unsaved"));
}

// The file is written on a thread of its own, and the store may change again before it is.
TEST_F(PreferencesTest, TheNewestOfQuickSavesIsKept) {
    {
        Preferences first;
        for (int count = 0; count < 200; ++count) {
            first.SetInt("count", count);
            first.Save();
        }
    }
    EXPECT_EQ(Preferences().GetInt("count"), 199);
}

TEST_F(PreferencesTest, AFailedSaveIsTriedAgain) {
    const Path file = folder / "preferences.json";
    // A folder that is not empty cannot be replaced by a file.
    std::filesystem::create_directories(file / "in the way");
    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    // Watching begins before the save, or the deletion could be missed.
    inotify_add_watch(watch, folder.Root().c_str(), IN_DELETE);

    Preferences preferences;
    preferences.SetInt("number", 7);
    preferences.Save();
    // The failed write deletes its draft.
    pollfd deleted{watch, POLLIN};
    ASSERT_EQ(poll(&deleted, 1, 10'000), 1);
    close(watch);
    std::filesystem::remove_all(file);

    // No value changes here, so only a remembered failure makes SaveIfChanged write.
    for (int tries = 0; tries < 1000 && !FileExists(file); ++tries) {
        preferences.SaveIfChanged();
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    EXPECT_EQ(Preferences().GetInt("number"), 7);
}

TEST_F(PreferencesTest, AnUnreadableStoreIsSetAside) {
    // The last one is valid JSON, but its list is no preference, and the whole store is set aside.
    for (const char* damaged : {"", R"({"a": 1, "b)", R"({"a": 1, "b": []})"}) {
        ASSERT_TRUE(WriteFile(folder / "preferences.json", damaged));
        Preferences preferences;
        EXPECT_FALSE(preferences.HasKey("a"));
        preferences.Save();
        EXPECT_EQ(*ReadFile(folder / "preferences.json.damaged"), damaged);
    }
}

}  // namespace
}  // namespace engine
