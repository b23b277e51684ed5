#include "engine/storage/preferences.h"

#include <gmock/gmock.h>

#include "engine/storage/temp_folder.h"

namespace engine {
namespace {

struct PreferencesTest : testing::Test {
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
        first.SetInt("unsaved", 1);
    }
    const Preferences second;
    EXPECT_EQ(second.GetInt("number"), -7);
    EXPECT_EQ(second.GetString("text"), "\"Grüße\"\n");
    EXPECT_EQ(second.GetInt("text", 5), 5);
    EXPECT_FALSE(second.HasKey("gone"));
    EXPECT_FALSE(second.HasKey("unsaved"));
}

TEST_F(PreferencesTest, AnUnreadableStoreIsSetAside) {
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
