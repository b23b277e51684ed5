/*
 * Drives the 360-degree cinema the way a child would use it, with taps, drags and device readings,
 * and checks where the camera looks, what the player does and which scene follows. Most tests
 * enter through the choice of films and wait until the film runs; the two about failure and
 * tipping open the film's scene directly with a spoilt answer. Pausing comes before pictures or
 * directions are compared, since a running film would change them by itself. The parser is checked
 * on plain text, without the app.
 */
#include "engine/graphics/picture.h"
#include "engine/graphics/screen.h"
#include "engine/net/network.h"
#include "media/cinema360/video_360_menu.h"
#include "media/cinema360/video_360_parser.h"
#include "support/app_test.h"

namespace kiro::media {
namespace {

class Cinema360 : public AppTest {
protected:
    // `prepare` is handed to Start, so overrides and device readings stand before the scene asks
    // for anything. Waiting for 0.2 seconds of film means that later steps meet a player that
    // really runs, not one still loading.
    void Watch(const std::string& film, const std::function<void()>& prepare = {}) {
        Start("360VideoSelectScene", prepare);
        driver->TapWhenThere(film);
        driver->UntilScene("360VideoScene");
        driver->Until("the film", [] { return The<VideoPlayer>().Time() > 0.2; });
    }
    /// Brings the controls back and pauses, so that time may pass as fast as it can.
    void PauseFilm() { Play("tap 640 300\nuntil target TogglePlayStop\ntap TogglePlayStop"); }

    static Vec3 Gaze() { return The<GyroCamExt>().Owner().Forward(); }
    static StereoViewer& Viewer() { return Phone().stereoViewer; }
};

MATCHER_P(PointsTo, direction, "") {
    *result_listener << "it points to " << arg.x << ' ' << arg.y << ' ' << arg.z;
    // Only the expected direction is normalised, so UP + FORWARD may be written as it is, while
    // `arg` must already have length 1. A distance of 0.02 between unit vectors is a little over
    // one degree.
    return glm::distance(arg, glm::normalize(direction)) < 0.02f;
}

TEST(Video360ParserTest, TakesTheLastItemsStream) {
    // The content element is left open here: the first two checks close it, and the last uses it
    // bare to show that a broken document gives nothing, not the stream already read.
    const std::string first = "<content><item><stream3d>a</stream3d></item>";
    EXPECT_EQ(Video360Parser::Parse(first + "<item><stream3d>b</stream3d></item></content>"), "b");
    // A last item without a stream gives an empty address; the earlier item's "a" does not step
    // in.
    EXPECT_EQ(Video360Parser::Parse(first + "<item/></content>"), "");
    EXPECT_EQ(Video360Parser::Parse(first), "");
}

TEST_F(Cinema360, AFilmThatDoesNotComeIsToldAndBackLeadsOut) {
    const std::pair<std::function<void()>, const char*> cases[]{
        {[this] { Host().Override("/_kiroapp/*", {.status = 500}); }, "Keine Verbindung"},
        {[this] { Host().Override("/_kiroapp/*", {.body = "<content><item>"}); }, "Keine Verbindung"},
        {[this] { Host().Override("/_kiroapp/*", {.body = "<content><item/></content>"}); },
         "Keine Verbindung"},
        {[] { Network::Get().Set(Reachability::NONE); }, "nicht im Internet"},
        {[this] { Host().Override("/_kiroapp/*", {.never = true}); }, "Das dauert zu lange"},
    };
    for (const auto& [prepare, told] : cases) {
        SCOPED_TRACE(told);
        Start("360VideoScene", prepare);
        const std::string closeIt =
            fmt::format("until text \"{}\" 20\n wait 0.5\n tap Hide\n wait 0.3", told);
        Play(closeIt);
        // With a network at hand, closing it has the film looked up once more.
        if (Network::Get().Online()) Play(closeIt);
        EXPECT_FALSE(The<VideoPlayer>().IsPlaying());
        EXPECT_FALSE(The<Video360Menu>().loadingIcon->Active());
        Play("tap Back\n until scene 360VideoSelectScene");
    }
}

TEST_F(Cinema360, AFingerTurnsTheViewAndTheGyroscopeGoesOnFromThere) {
    Watch("StartZeppelin", [] { Phone().gyroscope = GyroReading{}; });
    PauseFilm();
    // Compared after the drag, this pixel shows that the drawn picture turned and not just the
    // camera's numbers.
    const Color ahead = Screen::Get().Capture().At(670, 380);
    Play("drag 960 300 320 300 0.3");
    EXPECT_THAT(Gaze(), PointsTo(RIGHT));
    EXPECT_NE(Screen::Get().Capture().At(670, 380), ahead);

    // The device is turned to the left and then tipped up.
    Phone().gyroscope->attitude = AngleAxis(90, UP) * AngleAxis(45, RIGHT);
    driver->Frames();
    EXPECT_THAT(Gaze(), PointsTo(UP + FORWARD));
}

TEST_F(Cinema360, TheViewNeverTipsOver) {
    Start("360VideoScene", [this] { Host().Override("/_kiroapp/*", {.body = "<content>"}); });
    // The last drag shows the rate: 360 pixels for 45 degrees. Two drags of 500 pixels would thus
    // make 125 degrees, and the view must stop at 90. The way back has to count from 90 as well:
    // from 125 it would end at 80, not at 45.
    Play("wait 1\ndrag 400 100 400 600 0.2\ndrag 400 100 400 600 0.2");
    EXPECT_THAT(Gaze(), PointsTo(UP));
    Play("drag 400 460 400 100 0.2");
    EXPECT_THAT(Gaze(), PointsTo(UP + FORWARD));
    EXPECT_FALSE(The<VideoPlayer>().IsPlaying());
}

TEST_F(Cinema360, ThePlayheadSeeksWithoutTurningTheViewAndTheControlsHide) {
    Watch("StartZeppelin");
    PauseFilm();
    const Vec3 gaze = Gaze();
    const Vec2 playhead = driver->Find("VideoProgressMarker").centre;
    driver->Drag(playhead, {1279, playhead.y}, 0.2f);
    // The expected share is 0.96875, so even a drag to the last pixel column stops short of the
    // film's end.
    EXPECT_NEAR(The<Video360Menu>().CalculatePlayedFraction(), 1550 / 1600.0, 0.01);
    EXPECT_THAT(Gaze(), PointsTo(gaze));

    // The controls must outlast 1.8 seconds and be gone after 2.7, although the film is paused.
    driver->Wait(1.8f);
    EXPECT_TRUE(driver->Has("TogglePlayStop"));
    driver->Wait(0.9f);
    EXPECT_FALSE(driver->Has("TogglePlayStop"));
}

TEST_F(Cinema360, TheViewerShowsEachEyeItsOwnPictureAndEndsWithTheScene) {
    Watch("StartDome");
    PauseFilm();
    // Outside the viewer only the left eye's half of the film came; the whole film comes in real time.
    EXPECT_EQ(The<VideoPlayer>().FrameSize(), IVec2(2304, 1152));
    Play("tap ToggleVR\nwait 0.1");
    const Picture before = Screen::Get().Capture();
    // Each eye has 640 columns, so x and x + 640 are the same spot in either half.
    EXPECT_EQ(before.At(320, 250), before.At(960, 250)) << "until then each eye sees the left eye's picture";
    driver->Until("the whole film", [] { return The<VideoPlayer>().FrameSize() == IVec2(2304, 2304); });
    Play("wait 0.1");
    const Picture both = Screen::Get().Capture();
    int differences = 0;
    for (int x = 20; x < 620; ++x) {
        differences += std::abs(both.At(x, 250).g - both.At(x + 640, 250).g) > 0.2f;
    }
    // Of 600 columns, 6 to 199 may differ clearly in green. Fewer would mean one picture for both
    // eyes, more would mean two pictures that do not belong together.
    EXPECT_GT(differences, 5);
    EXPECT_LT(differences, 200);

    // Back and the X button end the viewer but stay in the scene, so they check IsRunning. Tapping
    // Back leaves the scene, which must also undo the initialisation.
    Play("back\nwait 0.1");
    EXPECT_FALSE(Viewer().IsRunning());
    Play(
        "tap 640 300\nuntil target ToggleVR\ntap ToggleVR\nuntil target CardboardXBtn\ntap "
        "CardboardXBtn\nwait 0.1");
    EXPECT_FALSE(Viewer().IsRunning());
    Play(
        "tap 640 300\nuntil target ToggleVR\ntap ToggleVR\nuntil target CardboardXBtn\ntap Back\nuntil scene "
        "360VideoSelectScene");
    EXPECT_FALSE(Viewer().IsInitialised());
}

TEST_F(Cinema360, InTheViewerTheControlsHideAndAtItsEndTheFilmLeadsBackToTheChoice) {
    Watch("StartZeppelin", [this] {
        const std::string clip = Host().Url("/clips/beach.mp4");
        Host().Override("/_kiroapp/zeppelin360.xml",
                        {.body = "<content><item><stream3d>" + clip + "</stream3d></item></content>"});
    });
    Play(
        "tap 640 300\nuntil target ToggleVR\ntap ToggleVR\nuntil target CardboardXBtn\nwait 1\ntap 640 "
        "400\nwait 1");
    // Only the way out of the viewer, and the one out of the cinema, are left.
    for (const char* control : {"TogglePlayStop", "ToggleVR", "VideoProgressMarker"}) {
        EXPECT_FALSE(driver->Has(control)) << control;
    }
    EXPECT_TRUE(The<VideoPlayer>().IsPlaying());

    // Nothing is tapped here: the film's end alone has to change the scene.
    Play("until scene 360VideoSelectScene 30");
    EXPECT_FALSE(Viewer().IsInitialised());
}

}  // namespace
}  // namespace kiro::media
