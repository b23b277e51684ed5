/*
 * Works the photo booth from the live camera to the saved picture: take a photo, drag stickers
 * onto it, change them with the tools, then save or discard. Positions on the photo are given in
 * world units and turned into pixels, so the same steps fit any window size. Results are read from
 * the scene, from the simulated phone's gallery and hand-overs, and from the file in the data
 * folder. After saving or discarding, the booth has to be ready for the next photo, which several
 * tests prove by going round again.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/storage/files.h"
#include "photo/booth/photo_game_screenshot.h"
#include "photo/booth/photo_main_menu.h"
#include "support/app_test.h"
#include "support/engine_test.h"
#include "support/piano_events.h"

namespace kiro::photo {
namespace {

class PhotoBooth : public AppTest {
protected:
    // Places in the row of stickers, by which Place finds them; they depend on the order of that
    // row.
    static constexpr int CROWN = 0;
    static constexpr int CLOWN_NOSE = 5;

    void TakeSelfie() {
        driver->TapWhenThere("ActivateCam");
        // Without a camera no picture ever comes into the frame, and waiting for one would not end
        // well.
        if (launch.settings.device.camera != CameraChoice::NONE) {
            driver->Until("the camera shows",
                          [] { return static_cast<bool>(The<PhotoGameCam>().background->sprite); });
        }
        Play("wait 0.4\ntap TakePhoto\nwait 0.5");
    }

    void OpenAndTakeSelfie() {
        Start("PhotoGameScene");
        TakeSelfie();
    }

    // The camera's result is flipped into the coordinates that taps and captured pictures use, so
    // it serves for both.
    static Vec2 Pixel(Vec2 world) {
        return drive::Driver::Flipped(Camera::Main()->WorldToScreen({world, 0}));
    }
    void Place(int sticker, Vec2 world) {
        driver->Drag(driver->Find("PhotoGameItem", sticker).centre, Pixel(world), 0.1f, 0.05f);
    }
    static std::vector<PhotoGamePlacedItem*> Stickers() {
        return Stage::Get().Scene().FindAllBelow<PhotoGamePlacedItem>();
    }

    // The camera button returns when the booth has been reset. Waiting for idleness after it lets
    // the saving finish before anyone looks at the gallery.
    void Accept() {
        driver->Tap("TakeScreenshot");
        driver->UntilTarget("ActivateCam");
        driver->UntilIdle();
    }
};

TEST_F(PhotoBooth, TheSavedPictureIsWhatWasInsideTheFrameAtEveryWindowSize) {
    // The demo camera films 640 x 480; the frame shows its whole picture.
    constexpr Vec2 CAMERA{640, 480};
    for (const IVec2& window : {IVec2{1280, 720}, IVec2{1024, 768}, IVec2{1681, 721}, IVec2{1920, 1200}}) {
        SCOPED_TRACE(window.x);
        launch.size = window;
        OpenAndTakeSelfie();
        Place(CLOWN_NOSE, {2, 2.32f});
        // Taken before accepting, which clears the stickers away and puts the photo elsewhere.
        const Picture live = Screen::Get().Capture();
        Accept();

        ASSERT_EQ(Phone().gallery.size(), 1u);
        EXPECT_THAT(Phone().handedOver.back().what, testing::MatchesRegex("KiroAppFotoautomat_[0-9]+"));
        // The file and the gallery must hold the same bytes, not just similar pictures.
        EXPECT_EQ(*ReadFile(folder.Root() / "fotoapparat/temp.png"), Phone().gallery[0]);
        const Picture saved = *DecodePicture(Phone().gallery[0]);
        // At the camera's resolution, or where that is coarser, at the screen's as the print is held up.
        const float heldUp = PhotoGameScreenshot::HELD_UP * window.y / 1080;
        // Both sizes are 4:3, so width and height switch together: from a `heldUp` of 0.8 on, 800
        // x 0.8 = 640, the screen is the finer one. Below that the camera's 640 x 480 holds.
        EXPECT_NEAR(saved.width, std::max(800.f * heldUp, CAMERA.x), 1);
        EXPECT_NEAR(saved.height, std::max(600.f * heldUp, CAMERA.y), 1);
        // The nose was put three quarters across and one quarter down the photo. Finding its
        // colour there shows that the cut-out is neither shifted nor scaled.
        EXPECT_THAT(saved.At(saved.width * 3 / 4, saved.height / 4), IsAbout(Color::Hex(0xFF7A6B)));
        // The corners are the photo's, not the frame's.
        const IVec2 inside{Pixel({-3.9f, 3.72f})};
        EXPECT_THAT(saved.At(0, 0), IsAbout(live.At(inside.x, inside.y)));
        EXPECT_THAT(Stickers(), testing::IsEmpty());
    }
}

TEST_F(PhotoBooth, StickersStayOnlyOnThePhotoAndTheTopOneTakesTheTouch) {
    OpenAndTakeSelfie();
    // One point just beyond each of the four edges; a sticker dropped there must vanish.
    for (const Vec2& outside : {Vec2{3.92f, 0}, Vec2{-4.05f, 0}, Vec2{0, -2.3f}, Vec2{0, 3.9f}})
        Place(CROWN, outside);
    EXPECT_THAT(Stickers(), testing::IsEmpty());

    Place(CROWN, {0, 1});
    Place(CLOWN_NOSE, {0, 1});
    ASSERT_EQ(Stickers().size(), 2u);
    // The crown was placed first and so comes first. It is held on to here, because the drag below
    // is to remove the other one.
    const Ref crown{Stickers()[0]};
    // Both stickers lie under the finger. The nose, placed later, is on top, follows it off the
    // photo and is gone.
    driver->Drag(Pixel({0, 1}), Pixel({0, -4}), 0.1f, 0.05f);
    EXPECT_THAT(Stickers(), testing::ElementsAre(crown.Get()));

    // The tools went with their sticker, and come back with the next one touched.
    driver->Frames(2);
    EXPECT_FALSE(driver->Has("ScaleUp") || driver->Has("RotateLeft"));
    driver->Tap(Pixel({0, 1}));
    driver->Tap("RotateLeft");
    EXPECT_NEAR(crown->Owner().Angle(), 10, 0.01f);
    const Vec2 tool = driver->Find("ScaleUp").centre;
    // A drag from the tool to itself is a finger held down for 0.55 seconds, during which the
    // sticker keeps growing. The wait after it would show if the growing went on after the
    // release.
    driver->Drag(tool, tool, 0, 0.55f);
    driver->Wait(0.5f);
    EXPECT_NEAR(crown->Owner().localScale.x, 1.16f, 0.001f);

    Play("tap ResetWithoutImage\nuntil target ActivateCam");
    EXPECT_THAT(Stickers(), testing::IsEmpty());
    EXPECT_FALSE(driver->Has("ScaleUp"));
    EXPECT_THAT(Phone().gallery, testing::IsEmpty());
}

TEST_F(PhotoBooth, TheToolsShowTheirStickerAndTheFrameNeverShowsADiscardedPhoto) {
    OpenAndTakeSelfie();
    PhotoGameCam& camera = The<PhotoGameCam>();
    // A copy, so that it still names the old photo once the frame shows something else.
    const Sprite frozen = camera.background->sprite;
    const auto marked = [](const PhotoGamePlacedItem* sticker) {
        return sticker->Owner().FindNamed(PhotoEditingToolbar::SELECTED_MARK)->Active();
    };
    const auto shownOnTools = [] { return PhotoEditingToolbar::Get().currentPicture->sprite; };
    Place(CROWN, {-1, 1});
    Place(CLOWN_NOSE, {1, 1});
    ASSERT_EQ(Stickers().size(), 2u);
    // Placing a sticker selects it and takes the mark from the one before.
    EXPECT_FALSE(marked(Stickers()[0]));
    EXPECT_TRUE(marked(Stickers()[1]));
    EXPECT_EQ(shownOnTools(), Stickers()[1]->Owner().Get<SpriteRenderer>().sprite);
    driver->Tap(Pixel({-1, 1}));
    EXPECT_TRUE(marked(Stickers()[0]));
    EXPECT_FALSE(marked(Stickers()[1]));
    EXPECT_EQ(shownOnTools(), Stickers()[0]->Owner().Get<SpriteRenderer>().sprite);

    // The bin: the camera again, upright, and the way back is there while it is live.
    driver->Tap("RotateImage");
    Play("tap ResetWithoutImage\nuntil target ActivateCam\nwait 0.5");
    // Both checks are needed: an empty frame would also differ from the discarded photo.
    EXPECT_NE(camera.background->sprite, frozen);
    EXPECT_TRUE(camera.background->sprite);
    EXPECT_NEAR(camera.background->Owner().Angle(), 0, 0.01f);
    driver->Tap("ActivateCam");
    EXPECT_TRUE(driver->Has("Back"));

    // Saved: the frame keeps the picture as it went to the gallery, stickers and all, without their mark.
    Play("wait 0.4\ntap TakePhoto\nwait 0.5");
    // Turned on purpose, so that the upright angle after saving is the work of the reset.
    driver->Tap("RotateImage");
    Place(CROWN, {0, 1});
    Accept();
    EXPECT_EQ(camera.background->sprite, The<PhotoGameScreenshot>().screenshot->sprite);
    EXPECT_NEAR(camera.background->Owner().Angle(), 0, 0.01f);

    // After a restart the frame shows that photo still, until the camera is asked for.
    const Vec2 saved = camera.background->sprite.size;
    // The restart builds the scene anew, so the camera is looked up again from here on. Only the
    // size was carried over, as the picture itself is loaded afresh.
    Start("PhotoGameScene");
    driver->UntilTarget("ActivateCam");
    driver->UntilIdle();
    const Sprite kept = The<PhotoGameCam>().background->sprite;
    EXPECT_EQ(kept.size, saved);
    TakeSelfie();
    EXPECT_NE(The<PhotoGameCam>().background->sprite, kept);
}

TEST_F(PhotoBooth, TheArrowsBringEveryStickerWithinReach) {
    OpenAndTakeSelfie();
    const auto entries = Stage::Get().Scene().FindAllBelow<PhotoGameItem>();
    ASSERT_GE(entries.size(), 20u);
    for (int push = 0; push < 8; ++push) Play("tap ScrollRight\nwait 1");
    // The last sticker that can be tapped must sit where the last entry of the row stands, which
    // shows that pushing has reached the end.
    EXPECT_NEAR(driver->Targets("PhotoGameItem").back().centre.x, Pixel(entries.back()->Owner().Position()).x,
                2);
}

TEST_F(PhotoBooth, WithoutCameraFileOrGalleryItStillResets) {
    launch.settings.device.camera = CameraChoice::NONE;
    OpenAndTakeSelfie();
    // With a file in the folder's place, temp.png cannot be written. The picture must reach the
    // gallery all the same, and the booth must reset.
    ASSERT_TRUE(WriteFile(folder.Root() / "fotoapparat", "a file where the folder belongs"));
    Accept();
    EXPECT_EQ(Phone().gallery.size(), 1u);

    Phone().galleryIsFull = true;
    TakeSelfie();
    Accept();
    // Still the one from before: the full gallery took nothing, and Accept came back nonetheless.
    EXPECT_EQ(Phone().gallery.size(), 1u);
    Play("tap ActivateCam\nback\nuntil scene StartScene");
}

TEST_F(PhotoBooth, ItsClicksKeepTheirChaptersAndTheGalleryHearsOfAFile) {
    OpenAndTakeSelfie();
    Place(CROWN, {0, 1});
    // Moving the crown reports a drag and a drop, and leaves it selected for the four sticker
    // tools that follow.
    driver->Drag(Pixel({0, 1}), Pixel({1, 1}), 0.1f, 0.05f);
    for (const char* step : {"ScaleUp", "ScaleDown", "RotateLeft", "RotateRight", "RotateImage"})
        driver->Tap(step);
    // Called directly with a made-up path; the routine has to be started by the scene's object
    // before it does anything.
    auto told = The<PhotoGameScreenshot>().SaveToGallery("/bilder/foto.png");
    The<PhotoGameScreenshot>().StartRoutine(std::move(told));
    driver->Wait(0.6f);
    EXPECT_EQ(Phone().handedOver.back(),
              (RecordingDevice::HandOver{"sendBroadcast", "file:///bilder/foto.png"}));
    driver->Tap("Back");
    // The last click is still on its way to the host after the tap, so the events are read once
    // all is quiet.
    driver->UntilIdle();

    // Further events and their order do not matter, but the texts must match to the letter,
    // including the blank that some chapters have before the slash.
    EXPECT_THAT(PianoEvents(Host()),
                testing::IsSupersetOf({"page.display Fotoautomat/Startseite/",
                                       "page.display Fotoautomat/Foto aufnehmen/",
                                       "click.action Fotoautomat/Foto aufnehmen /: Fotoapparat Auslöser",
                                       "click.action Fotoautomat/Foto schmücken/: Neues Verkleidungsstück",
                                       "click.action Fotoautomat/Foto schmücken/: Drag Objekt",
                                       "click.action Fotoautomat/Foto schmücken/: Drop Objekt",
                                       "click.action Fotoautomat/Foto schmücken/: Vergrößern",
                                       "click.action Fotoautomat/Foto schmücken/: Verkleinern",
                                       "click.action Fotoautomat/Foto schmücken/: Nach links drehen",
                                       "click.action Fotoautomat/Foto schmücken/: Nach rechts drehen",
                                       "click.action Fotoautomat/Foto schmücken /: Bild drehen",
                                       "click.action Fotoautomat/Foto schmücken/: Bild speichern",
                                       "click.navigation Fotoautomat/Startseite/: Zurück"}));
}

}  // namespace
}  // namespace kiro::photo
