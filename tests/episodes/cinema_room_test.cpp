/*
 * Drives the room's scene with scripted taps and checks which streams reach the phone's player,
 * which stills the slots show and what state the menu is left in. Each test opens the scene
 * through EpisodesTest, whose preparation step is where the episode list, a lost network or a
 * start trigger is set up. What one opening keeps, such as the last stills, is still there for the
 * next opening in the same test.
 */
#include "episodes/episodes_test.h"
#include "episodes/room/aktuelle_sendung_menu.h"

namespace kiro::episodes {
namespace {

using namespace testing;

constexpr const char* LIST = "/_kiroapp/filmdata.php5*";

class CinemaRoom : public EpisodesTest {
protected:
    void LowerScreen() { Play("tap ShowAktuelleSendung\nuntil target SetAudio"); }
    // The half second gives the tapped button time to go; without it the wait for its return could
    // be met at once by the button just tapped.
    void Watch() { Play("tap PlayVideoSendungsIndex\nwait 0.5\nuntil target PlayVideoSendungsIndex"); }
    static int Placeholders() {
        return std::ranges::count_if(All<SendungManager>(), [](const SendungManager* slot) {
            return slot->DynamicImage->sprite == Sprite{"episodes/room/still_placeholder"};
        });
    }
};

TEST_F(CinemaRoom, PlaysTheChosenEpisodeInTheChosenVersion) {
    Open("AktuelleSendungScene", [&] {
        std::string items;
        for (const char* clip : {"sea", "town", "snow"}) {
            // The fourfold braces leave fmt as {{host}}, so the body still holds a placeholder for
            // the host's name.
            items += fmt::format(
                "<item><titel>{0}</titel><streamAdaptiv>http://{{{{host}}}}/media/{0}/1.js</streamAdaptiv></"
                "item>",
                clip);
        }
        Host().Override(LIST, {.body = "<content>" + items + "</content>"});
    });
    LowerScreen();
    Watch();
    // The index counts from zero, so 2 is snow, and one tap on SetAudio selects its signed
    // version. The next round taps SetAudio again to return to the normal one.
    Play("tap SwitchSendung:2\ntap SetAudio");
    Watch();
    Play("tap SetAudio\ntap AktuelleSendungRegler\ntap AktuelleSendungRegler");
    Watch();
    EXPECT_THAT(Played(),
                ElementsAre(Host().Url("/clips/sea/master.m3u8"), Host().Url("/clips/snow_signed.mp4"),
                            Host().Url("/clips/town/master.m3u8")));

    Play("tap SwitchSendung:3\ntap PlayVideoSendungsIndex\nuntil text \"Keine Verbindung\"\nwait 1");
    EXPECT_THAT(Played(), SizeIs(3)) << "the list has no fourth episode";
}

TEST_F(CinemaRoom, OfflineEachSlotShowsItsOwnLastStillUnderOnePopUp) {
    Open("AktuelleSendungScene", GoOffline);
    EXPECT_EQ(Placeholders(), 4);
    EXPECT_THAT(driver->Targets("Hide"), SizeIs(1));
    Play("tap Hide\nuntil target ShowAktuelleSendung");

    Open("AktuelleSendungScene");
    Open("AktuelleSendungScene", GoOffline);
    EXPECT_EQ(Placeholders(), 0);
    // A set drops duplicates, so a size of four means that no two slots share a file name.
    std::set<std::string> files;
    for (const auto* slot : All<SendungManager>())
        files.insert(Preferences::Get().GetString(slot->LAST_SAVED_IMAGE_KEY));
    EXPECT_THAT(files, SizeIs(4));
}

TEST_F(CinemaRoom, BackAtAnyMomentOfTheLoweringGivesTheRoomBack) {
    Open("AktuelleSendungScene");
    for (float seconds : {0.1f, 2.f, 7.f}) {
        SCOPED_TRACE(seconds);
        Play("drag 640 690 1000 690 0.1 0.5\ntap ShowAktuelleSendung");
        driver->Wait(seconds);
        Play("back\nwait 6");
        const auto& menu = The<AktuelleSendungMenu>();
        EXPECT_TRUE(menu.DefaultKiro->IsFree());
        EXPECT_TRUE(menu.DefaultKiro->kiroRenderer->visible);
        EXPECT_FALSE(driver->Has("SetAudio"));
        EXPECT_FALSE(driver->Has("PlayVideoSendungsIndex"));
        EXPECT_TRUE(driver->Has("Back"));
    }
    Play("back\nuntil scene StartScene");
}

TEST_F(CinemaRoom, TheHubsTriggerLowersTheScreenOnce) {
    Open("AktuelleSendungScene", [] { AktuelleSendungMenu::TriggerAktuelleSendung(true); });
    Play("until target PlayVideoSendungsIndex");
    // The trigger is used up by the start; left at true it would lower the screen on the next
    // visit too.
    EXPECT_FALSE(*AktuelleSendungMenu::s_TriggerAktuelleSendung);
}

TEST_F(CinemaRoom, KiroTurnsAtTheFarWallAndLeavesByTheDoor) {
    Open("AktuelleSendungScene", [] { ReturnPosition::ReturnTo(112); });
    Play("drag 640 690 1200 690 0.1 9");
    EXPECT_LT(The<world::KiroInputController>().Owner().Position().x, 17);
    // The finger stays down through the change of scene and is lifted only in StartScene, so the
    // position read next is the one after the change.
    Play("down 0 640 690\nmove 0 100 690\nuntil scene StartScene\nup 0");
    EXPECT_NEAR(The<world::KiroInputController>().Owner().Position().x, 0, 0.5f);
}

}  // namespace
}  // namespace kiro::episodes
