/*
 * Plays the selfie wall of the scene AktuelleSendungScene by touch and checks what it leaves in
 * the preferences and in the folder aktuelleSendung. Slots are string preferences that name
 * picture files, with slot 0 the newest. Calling Enter a second time restarts the app on the same
 * data folder, so what is checked after it has come from stored data and not from memory.
 */
#include "engine/storage/preferences.h"
#include "photo/wall/device_cam.h"
#include "photo/wall/wall_gimmicks.h"
#include "support/app_test.h"

namespace kiro::photo {
namespace {

using namespace engine;

class PictureWall : public AppTest {
protected:
    // Moves the player level with the camera before waiting for it, so that DeviceCam comes within
    // reach of a tap.
    void Enter() {
        Start("AktuelleSendungScene");
        driver->UntilTarget("Back");
        Stage::Get().FindWithTag("Player")->localPosition.x = The<DeviceCam>().Owner().Position().x;
        driver->UntilTarget("DeviceCam");
        driver->UntilIdle();
    }

    // The first tap turns the camera on and the second takes the photo. The wait between them is
    // needed because the background has no sprite until a camera picture arrives.
    void TakeSelfie() {
        driver->Tap("DeviceCam");
        driver->Until("the camera shows",
                      [] { return static_cast<bool>(The<DeviceCam>().background->sprite); });
        driver->Tap("DeviceCam");
        driver->UntilIdle();
    }

    static std::string Key(int slot) { return fmt::format("ak_se_ra_{}", slot); }
    static std::string Slot(int slot) { return Preferences::Get().GetString(Key(slot)); }
    static bool Shown(int slot) { return The<DeviceCam>().allSavedImages[slot]->Enabled(); }
};

TEST_F(PictureWall, NineSelfiesAndARestartLeaveTheLastEightInOrder) {
    Enter();
    std::vector<std::string> taken;
    while (taken.size() < 9) {
        TakeSelfie();
        taken.push_back(Slot(0));
    }
    EXPECT_TRUE(Shown(7));

    Enter();
    EXPECT_FALSE(FileExists(taken[0]));
    for (int slot = 0; slot < DeviceCam::SLOTS; ++slot) {
        // With nine photos, slot 0 names taken[8] and slot 7 names taken[1]; taken[0] has dropped
        // out and its file is gone.
        EXPECT_EQ(Slot(slot), taken[8 - slot]);
        EXPECT_TRUE(Shown(slot));
    }
}

TEST_F(PictureWall, ATakenPhotoFlashesAtOnce) {
    Enter();
    driver->Tap("DeviceCam");
    driver->Frames(3);
    EXPECT_EQ(The<DeviceCam>().flash->State(), "Rest") << "going live is no photo";
    driver->Until("the camera shows", [] { return static_cast<bool>(The<DeviceCam>().background->sprite); });
    driver->Tap("DeviceCam");
    driver->Frames(3);
    EXPECT_EQ(The<DeviceCam>().flash->State(), "Flash");
}

TEST_F(PictureWall, APhotoThatAKillLeftUnlistedIsDeletedAtTheNextStart) {
    Enter();
    TakeSelfie();
    const std::string listed = Slot(0);
    // Named like a photo but listed in no slot, whereas still.png below is unlisted too and has to
    // survive the same clean-up.
    const Path unlisted = folder.Root() / "aktuelleSendung/bilderrahmen_1.png";
    const Path still = folder.Root() / "aktuelleSendung/still.png";
    ASSERT_TRUE(WriteFile(unlisted, "a photo that no slot names"));
    ASSERT_TRUE(WriteFile(still, "an episode's still"));

    Enter();
    EXPECT_FALSE(FileExists(unlisted));
    EXPECT_TRUE(FileExists(listed));
    EXPECT_TRUE(FileExists(still));
    EXPECT_TRUE(Shown(0));
}

TEST_F(PictureWall, NothingIsLostToAFailedWriteAndNothingForeignIsDeleted) {
    Enter();
    const auto foreign = [&](int slot) {
        // The path leads through aktuelleSendung and out again, so it names a file outside the
        // photo folder.
        return (folder.Root() / "aktuelleSendung" / ".." / std::to_string(slot)).string();
    };
    // Makes sure that the folder exists, since the `..` in the foreign paths is resolved through
    // it.
    ASSERT_TRUE(WriteFile(folder.Root() / "aktuelleSendung/other", ""));
    for (int slot = 0; slot < DeviceCam::SLOTS; ++slot) {
        ASSERT_TRUE(WriteFile(foreign(slot), "no picture"));
        Preferences::Get().SetString(Key(slot), foreign(slot));
    }
    TakeSelfie();
    // The selfie moves each entry on by one: foreign(6) goes from slot 6 to 7, and foreign(7)
    // loses its slot but keeps its file. Slot 1 now names foreign(0), whose text is no picture, so
    // nothing is shown there.
    EXPECT_EQ(Slot(7), foreign(6));
    EXPECT_TRUE(FileExists(foreign(7)));
    EXPECT_FALSE(Shown(1));

    const std::string newest = Slot(0);
    std::filesystem::remove_all(folder.Root() / "aktuelleSendung");
    // With a plain file in the folder's place the next photo cannot be written, and the slots must
    // stay as they were instead of moving on.
    ASSERT_TRUE(WriteFile(folder.Root() / "aktuelleSendung", "a file where the folder belongs"));
    TakeSelfie();
    EXPECT_EQ(Slot(0), newest);
    EXPECT_EQ(Slot(7), foreign(6));
}

TEST_F(PictureWall, AWidePhotoIsStoredAtHalfItsSize) {
    Enter();
    // A width of 640 is kept, while 641 x 11 is halved with the fractions dropped, to 320 x 5.
    for (const auto& [width, stored] : {std::pair{640, Vec2{640, 11}}, {641, {320, 5}}}) {
        The<DeviceCam>().SaveImageToFile(Picture::Filled(width, 11, WHITE));
        driver->UntilIdle();
        Enter();
        EXPECT_EQ(The<DeviceCam>().savedImage->Owner().size, stored);
    }
}

TEST_F(PictureWall, WithoutACameraOnlyTheGearAndThePortraitAnswer) {
    // Has to come before Enter, because Start builds the device from these settings.
    launch.settings.device.camera = CameraChoice::NONE;
    Enter();
    Play("tap DeviceCam\ntap DeviceCam\nwait 1");
    EXPECT_EQ(Slot(0), "");

    for (const char* state : {"AnimA", "AnimB", "AnimA"}) {
        driver->Tap("GriffController");
        EXPECT_EQ(The<GriffController>().animator->State(), state);
    }
    const Object& portrait = The<KleinerBilderrahmen>().Owner();
    const float before = portrait.Angle();
    Play("tap KleinerBilderrahmen\ntap KleinerBilderrahmen\nwait 1.5");
    // Repeat brings the difference into 0 to 360, so the check holds even if the angle wraps on
    // the way.
    EXPECT_NEAR(Repeat(portrait.Angle() - before, 360), 180, 0.1f);
}

}  // namespace
}  // namespace kiro::photo
