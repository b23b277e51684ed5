/*
 * Runs the desktop device against a temporary home, so that opening addresses and saving pictures
 * touch nothing of the real user. The fixture redirects the environment variables, the tests act
 * through the device, and the results are read back from files in that home. The destructor then
 * restores the environment, which the whole process shares.
 */
#include "engine/device/desktop_device.h"

#include <cstdlib>
#include <map>
#include <optional>

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "engine/storage/temp_folder.h"
#include "support/real_time.h"

namespace engine {
namespace {

/// A computer whose home, settings and programs lie in a temporary folder.
class DesktopDeviceTest : public testing::Test {
protected:
    DesktopDeviceTest() {
        Set("HOME", home.Root());
        Set("XDG_CONFIG_HOME", home / ".config");
        // The only folder on the path is the test's own, so an opener installed on the computer is
        // not found there.
        Set("PATH", home / "bin");
    }

    ~DesktopDeviceTest() override {
        // The map is still alive here, as members are destroyed after this body. A variable that
        // was unset before is removed again, not left empty.
        for (const auto& [name, value] : before) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

    void Set(const std::string& name, const Path& value) {
        const char* old = std::getenv(name.c_str());
        // The old value is copied before setenv, which may invalidate the pointer from getenv.
        // emplace keeps the first entry, so setting a name twice still restores the original.
        before.emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }

    /// Saves a picture through the calls that the booth makes, and answers where it went.
    std::string Save(const std::string& title, const std::string& png) {
        const auto bitmap = device.CallStatic({"android.graphics.BitmapFactory"}, "decodeByteArray",
                                              {JavaBytes{png}, 0, static_cast<int>(png.size())});
        const auto resolver = device.Call(device.CurrentActivity(), "getContentResolver", {});
        const auto saved = device.CallStatic({"android.provider.MediaStore$Images$Media"}, "insertImage",
                                             {*resolver, *bitmap, title, "Kiro"});
        // An empty string stands for both no result and a result that is not a string.
        return saved && std::holds_alternative<std::string>(*saved) ? std::get<std::string>(*saved) : "";
    }

    std::map<std::string, std::optional<std::string>> before;
    TempFolder home;
    // Declared after the folder, the device is destroyed before it.
    DesktopDevice device{{}};
};

TEST_F(DesktopDeviceTest, TheOpenerGetsTheAddressAsOneArgument) {
    // The stand-in opener writes each argument on a line of its own.
    ASSERT_TRUE(WriteFile(home / "bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$HOME/opened\"\n"));
    std::filesystem::permissions(home / "bin/xdg-open", std::filesystem::perms::owner_all);

    // A shell would split this at the semicolon and the ampersand and expand $HOME and the
    // backquotes.
    const std::string address = "https://a.example/film?x=1;rm -rf $HOME&y=`2`";
    device.OpenURL(address);
    ASSERT_TRUE(test::StepUntil([&] { device.Step(0.01f); }, [&] { return FileExists(home / "opened"); }));
    // The redirection creates the file before printf fills it, so its existence alone does not
    // mean that the address is complete.
    ASSERT_TRUE(test::StepUntil([&] { device.Step(0.01f); },
                                [&] { return ReadFile(home / "opened")->ends_with('\n'); }));
    EXPECT_EQ(*ReadFile(home / "opened"), address + "\n");
}

TEST_F(DesktopDeviceTest, WithoutAnOpenerNothingHappens) {
    device.OpenURL("https://a.example/");
    device.Step(0.01f);
    EXPECT_FALSE(FileExists(home / "opened"));
}

TEST_F(DesktopDeviceTest, TheGalleryIsThePicturesFolderOfTheDesktop) {
    // Where the desktop names a folder, that one; several photos of one title keep their own files.
    ASSERT_TRUE(WriteFile(home / ".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"));
    EXPECT_EQ(Save("Kiro", "first"), "file://" + (home / "Bilder/Kiro.png").string());
    EXPECT_EQ(Save("Kiro", "second"), "file://" + (home / "Bilder/Kiro_2.png").string());
    EXPECT_EQ(*ReadFile(home / "Bilder/Kiro.png"), "first");
    EXPECT_EQ(*ReadFile(home / "Bilder/Kiro_2.png"), "second");

    // A title cannot lead out of the folder.
    const std::string escaped = Save("../../escape", "third");
    ASSERT_TRUE(escaped.starts_with("file://"));
    EXPECT_EQ(std::filesystem::weakly_canonical(escaped.substr(7)).parent_path(), home / "Bilder");
    EXPECT_FALSE(FileExists(home.Root().parent_path() / "escape.png"));

    // The same device must notice that the setting is gone and fall back to Pictures.
    std::filesystem::remove(home / ".config/user-dirs.dirs");
    ASSERT_NE(Save("Kiro", "fourth"), "");
    EXPECT_EQ(*ReadFile(home / "Pictures/Kiro.png"), "fourth");
}

}  // namespace
}  // namespace engine
