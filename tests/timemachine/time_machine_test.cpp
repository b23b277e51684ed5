/*
 * Plays the time machine's scene by touch: travels by lever, year and tag, the end of a clip,
 * resizing, and failures of the table or of a stream. Most tests board, wait until a clip really
 * plays, make a gesture and then compare the controller's current clip with what the cockpit
 * shows. Faults are set up at the demo host, mostly before the scene is built, so that they meet
 * its first requests.
 */
#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "app/navigation/hand_offs.h"
#include "app/services/addresses.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "engine/net/network.h"
#include "support/app_test.h"
#include "timemachine/main_controller.h"

namespace kiro::timemachine {
namespace {

using testing::SizeIs;

struct TimeMachine : AppTest {
    void Board(const std::function<void()>& prepare = {}) { Start("KiroZeitmaschine", prepare); }

    // Looked up anew on each call, because every Board replaces the app and its scene.
    static ZQ_MainController& Machine() { return The<ZQ_MainController>(); }
    static bool IsWarping() { return Machine().TimeWarp->IsPlaying(); }
    static int Year() { return Machine().CurrentClip()->year; }
    static std::string Title() { return Machine().CurrentClip()->title; }

    void UntilClipPlays() {
        driver->Until(
            "a clip plays",
            [] {
                // A player may count as playing before its first picture, so its time has to have
                // moved as well.
                return !IsWarping() && Machine().videoplayer->IsPlaying() &&
                       Machine().videoplayer->Time() > 0;
            },
            60);
    }

    /// Plays a gesture that must start a travel, and waits for the clip at its end.
    void TravelBy(const std::string& gesture) {
        const ZQ_ContentData* from = Machine().CurrentClip();
        Play(gesture);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(IsWarping());
        UntilClipPlays();
        EXPECT_NE(Machine().CurrentClip(), from);
        EXPECT_EQ(Machine().yearDisplay->GetYear(), Year());
        EXPECT_EQ(Machine().yearLabel->text, std::to_string(Year()));
    }

    void TravelByTag(int link) {
        // Read before the tap, because the labels change with the clip on arrival.
        const std::string tag = Machine().ZoomedIn.LinkTagLabels[link]->text;
        TravelBy(fmt::format("tap Travel:{}", link));
        EXPECT_THAT(Machine().CurrentClip()->tags, testing::Contains(tag));
    }
};

TEST_F(TimeMachine, TravelsFromTheCockpit) {
    Board();
    UntilClipPlays();
    EXPECT_TRUE(driver->Shows("Willkommen an Bord"));

    TravelBy("drag 500 250 800 250 0.2 2");
    const int later = Year();
    EXPECT_GT(later, 1985);
    EXPECT_FALSE(Machine().StadtSammlung->Child(0).Active());
    // A drag that begins and ends on a button pulls the lever, and does not press the button.
    TravelBy("drag 730 640 560 640 0.2 0.6");
    EXPECT_LT(Year(), later);
    // Waits for outstanding requests first; otherwise the empty list below could merely mean that
    // a report was still on its way.
    driver->UntilIdle(60);
    EXPECT_THAT(Host().Requests("*ct=TagButton*"), testing::IsEmpty());

    for (int link = 0; link < 3; ++link) TravelByTag(link);
}

TEST_F(TimeMachine, TravelsInFullScreen) {
    Board();
    UntilClipPlays();
    TravelBy("tap TravelToYear:2000");
    Play("tap ShowHideCockpitUI\n tap ShowTimeMachine\n wait 0.7");
    EXPECT_FALSE(driver->Has("Back"));

    TravelBy("drag 500 250 800 250 0.2");
    // From 2000 the lever goes forward to 2002. Back from there it passes over 2000, which has
    // been visited, and stops at 1999.
    EXPECT_EQ(Year(), 2002);
    TravelBy("drag 800 250 500 250 0.2");
    EXPECT_EQ(Year(), 1999);
    for (int link = 0; link < 3; ++link) {
        Play("tap 100 300");
        TravelByTag(link);
    }
    Play("tap 100 300\n tap HideTimeMachine\n wait 0.7\n tap Back\n until scene MediathekSelectScene");
}

TEST_F(TimeMachine, AtAClipsEndItsThumbnailAndTheControlsShow) {
    Board();
    UntilClipPlays();
    // Jumps to just before the end, so that the clip finishes by itself without being played
    // through.
    Machine().videoplayer->SetTime(Machine().videoplayer->Length() - 0.2);
    Play("until target PlayVideo 60");
    driver->UntilIdle(60);
    EXPECT_TRUE(Machine().thumbnail->IsActive() && Machine().thumbnail->sprite);
    const std::vector<Path> kept = CachedFiles("/zeitmaschine/", "zm_0");
    ASSERT_THAT(kept, SizeIs(1));
    // The bytes with which a PNG file begins, so the cache holds the picture itself and not an
    // error page.
    EXPECT_TRUE(ReadFile(kept.front())->starts_with("\x89PNG"));
    EXPECT_THAT(Host().Requests("*&cg6=Video%20000&*"), SizeIs(1));

    Play("tap PlayVideo");
    UntilClipPlays();
    EXPECT_FALSE(Machine().thumbnail->IsActive());
}

TEST_F(TimeMachine, AWindowResizedInMidVisitHasTheStillDecodedAgainForItsSize) {
    const auto decodedWidth = [] { return Machine().thumbnail->sprite.texture->Size().x; };
    const auto resize = [](IVec2 size) {
        // SDL knows a current window only where a GL context is current, so this has to come
        // before the next line.
        Screen::Get().RequireGl();
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), size.x, size.y);
        Screen::Get().FollowWindow();
    };
    Board();
    UntilClipPlays();
    driver->UntilIdle(60);
    ASSERT_TRUE(Machine().thumbnail->sprite);
    EXPECT_EQ(decodedWidth(), 1280);

    for (const auto& [size, width] : {std::pair{IVec2{2560, 1600}, 2560}, {IVec2{1024, 768}, 1024}}) {
        SCOPED_TRACE(width);
        // The copy keeps hold of the old texture, so that the frame after the resize can be
        // compared with it.
        const Sprite before = Machine().thumbnail->sprite;
        resize(size);
        Play("wait 0.0167");
        EXPECT_EQ(Machine().thumbnail->sprite.texture, before.texture) << "the old one shows until then";
        driver->Until(
            "the still is decoded again", [&] { return decodedWidth() == width; }, 10);
    }
    // Leaves the window at 1280 x 720 and not at the loop's last size.
    resize({1280, 720});
}

TEST_F(TimeMachine, DragsThatLeadNowhereAreCancelled) {
    // This hand-off decides where the back key leads at the end: to StartScene, where the other
    // tests come out in MediathekSelectScene.
    Board([] { HubStart::s_startParameter = HubStart::StartParameter::WELT; });
    UntilClipPlays();
    // A vertical drag, a pull that returns to within 10 pixels of its start, and a pull while the
    // help is open.
    for (const char* gesture :
         {"drag 640 150 640 400 0.2", "down 0 600 250\n move 0 800 250\n wait 1\n move 0 610 250\n up 0",
          "tap ShowHideHilfe:true\n wait 0.3\n drag 500 250 800 250 0.2\n tap ShowHideHilfe:false"}) {
        SCOPED_TRACE(gesture);
        Play(gesture);
        EXPECT_FALSE(IsWarping());
        EXPECT_TRUE(Machine().HebelMitte->Active());
        // Gives a travel that starts late the time to show itself before the clip is checked.
        Play("wait 3");
        EXPECT_EQ(Machine().CurrentClip()->ID, 0);
        EXPECT_EQ(Machine().yearLabel->text, "1971");
    }
    Play("back\n until scene StartScene");
}

TEST_F(TimeMachine, ATableThatDoesNotComeIsToldAndTheCockpitWaits) {
    const std::string table = "header\n1;1980;Titel;Text;;;Tag\n";
    // Functions and not values, because Host() needs the running app, which Start has ready by the
    // time it calls them.
    const std::pair<std::function<void()>, const char*> cases[]{
        {[&] { Host().Override("*zq_data.xml", {.status = 500, .body = table}); }, "Keine Verbindung"},
        {[&] { Host().Override("*zq_data.xml", {.body = "header\n"}); }, "Keine Verbindung"},
        {[&] { Host().Override("*zq_data.xml", {.body = "<html><p>Wartung</p></html>"}); },
         "Keine Verbindung"},
        {[] { Network::Get().Set(Reachability::NONE); }, "nicht im Internet"},
        {[&] { Host().Override("*zq_data.xml", {.never = true}); }, "Das dauert zu lange"},
    };
    for (const auto& [prepare, told] : cases) {
        SCOPED_TRACE(told);
        Board(prepare);
        const std::string closeIt =
            fmt::format("until text \"{}\" 20\n wait 0.5\n tap Hide\n wait 0.3\n", told);
        // Closed with a network at hand, the pop-up has the table fetched once more.
        const bool online = Network::Get().Online();
        // Without a network, closing the pop-up is the end of it; otherwise the second fetch fails
        // too and the message has to be closed again.
        Play(closeIt);
        if (online) {
            Play(closeIt);
            EXPECT_THAT(Host().Requests("*zq_data.xml"), testing::SizeIs(2));
        }
        Play("tap PlayVideo");
        // With no table the warp still runs but has no clip to arrive at. The drag must do no harm
        // in that state, and Back must still lead out.
        EXPECT_TRUE(IsWarping());
        EXPECT_FALSE(Machine().CurrentClip());
        Play("drag 500 250 800 250 0.2\n tap Back\n until scene MediathekSelectScene");
    }
}

TEST_F(TimeMachine, AClipWhoseStreamCannotBeFoundIsTold) {
    // A server error, an answer that names no stream, and no answer at all.
    const std::pair<demo::Answer, const char*> cases[]{
        {{.status = 500}, "Keine Verbindung"},
        {{.body = "{\"nonsense\": true}"}, "Keine Verbindung"},
        {{.never = true}, "Das dauert zu lange"},
    };
    for (const auto& [answer, told] : cases) {
        SCOPED_TRACE(told);
        Board([&] { Host().Override("*.js", answer); });
        // Closing it tries once more.
        Play(fmt::format(
            "until text \"{0}\" 20\n wait 0.5\n tap Hide\n until text \"{0}\" 20\n wait 0.5\n tap Hide",
            told));
        // The warp has ended, with the clip's picture under its title.
        EXPECT_FALSE(IsWarping());
        EXPECT_EQ(Machine().CurrentClip()->ID, 0);
        EXPECT_TRUE(driver->Shows("Willkommen an Bord"));
        // The travel buttons still lead on, and Back out.
        Host().ClearOverrides();
        Play("until target Travel:0\n tap Travel:0");
        UntilClipPlays();
        Play("tap Back\n until scene MediathekSelectScene");
    }
}

TEST_F(TimeMachine, AClipLeftBehindFailsWithoutAWord) {
    // The failure arrives 1.5 seconds late, which leaves time to travel on before it is known.
    Board([&] { Host().Override("*start.js", {.late = 1.5f, .status = 500}); });
    Play("until target Travel:0 60\n tap Travel:0");
    UntilClipPlays();
    // Waits for the late failure to come in, since before that the missing message would prove
    // nothing.
    driver->UntilIdle(60);
    EXPECT_NE(Machine().CurrentClip()->ID, 0);
    EXPECT_FALSE(driver->Shows("Keine Verbindung"));
}

TEST_F(TimeMachine, OnlyTheClipOnScreenStartsThePlayer) {
    Board([&] {
        // The table gives this host with http, but reading it turns that into https, so the
        // address to be replaced has to be written with https.
        addresses->oldMediaHost = "https://old.example";
        addresses->newMediaHost = Host().Url("/zeitmaschine/clips");
        Host().Override("*zq_data.xml",
                        {.body = "header\n0;1971;Late;;http://old.example/start.js;;a\n"
                                 "1;1980;No stream;;https://{{host}}/holodeck/filme/x.js;;a\n"});
        Host().Override("*start.js", {.late = 1});
    });
    Play("until target Travel:0 60");
    // Kept from before the travel, so that the clip left behind can still be examined afterwards.
    const ZQ_ContentData& late = *Machine().CurrentClip();
    Play("tap Travel:0\n until text \"No stream\" 60");
    driver->UntilIdle(60);

    // The late answer is still stored with its own clip, on the new host, but it must not start
    // the player: the clip now on screen has no stream.
    EXPECT_THAT(late.streamUrl, testing::EndsWith("/zeitmaschine/clips/start_web.mp4"));
    EXPECT_EQ(Title(), "No stream");
    EXPECT_FALSE(IsWarping());
    EXPECT_FALSE(Machine().videoplayer->IsPlaying());
    EXPECT_TRUE(driver->Shows("Keine Verbindung"));
}

}  // namespace
}  // namespace kiro::timemachine
