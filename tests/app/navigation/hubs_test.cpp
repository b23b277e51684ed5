/*
 * Walks through the two hubs, the media one and the games one, and checks where each entry leads,
 * which events are reported and where the way back ends. Scenes pass facts to one another through
 * lasting values: HubStart's start parameter, GameOrigin's flag and ReturnPosition. The tests
 * therefore set them before a scene opens and read them after it has acted. One table of media
 * entries serves both the taps and the links, so the two ways into a section are held to the same
 * result.
 */
#include "app/navigation/game_select_menu.h"
#include "app/navigation/hand_offs.h"
#include "app/navigation/hierachy_tracker.h"
#include "support/app_test.h"
#include "support/piano_events.h"

namespace kiro {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using enum HubStart::StartParameter;

constexpr float TOP = ReturnPosition::TOP_BASELINE;
constexpr float BOTTOM = ReturnPosition::BOTTOM_BASELINE;

class Hubs : public AppTest {
protected:
    /// Taps the entry, and returns where it leaves Kiro before a scene can move him.
    Vec2 Enter(const std::string& entry) {
        driver->UntilTarget(entry);
        driver->Wait(0.5f);
        driver->Tap(entry);
        return *ReturnPosition::InitPos;
    }

    // Waits until nothing is under way, so that the events have reached the host. Further events
    // and their order don't matter here, so a test that needs an event to be absent has to check
    // that itself.
    void ExpectEvents(const std::vector<std::string>& events) {
        driver->UntilIdle();
        EXPECT_THAT(PianoEvents(Host()), IsSupersetOf(events));
    }
};

// One row of the table below. Rows that leave out the podcast get an empty optional.
struct MediaEntry {
    const char* name;
    /// The button that shows its panel, if it is not on the main one.
    std::string way;
    // The start parameter that opens the same section without a tap.
    HubStart::StartParameter link;
    const char* scene;
    // The x at which Kiro stands when he is back in the world; the y is TOP for all rows.
    float returnX;
    // The end of the click event, put behind a prefix shared by all rows. Entries of the main
    // panel have no panel name, so theirs begins with the colon, as in "Navigation/Zum Sehen und
    // Hören/: Zeitmaschine".
    const char* click;
    // Tells apart the sections that share the scene AudioMediathek; where it is empty, nothing is
    // compared.
    std::optional<AudioSection::Podcast> podcast;
};

using enum AudioSection::Podcast;
// The names are looked up on the stage as they stand, so their spelling has to match that of the
// buttons.
const MediaEntry MEDIA_ENTRIES[]{
    {"StartAktuelleSeundung", "ShowSehen", RUN_AKTUELLE_SENDUNG, "AktuelleSendungScene", 0,
     "Zum Sehen: Aktuelle Sendung"},
    {"StartFilme", "ShowSehen", RUN_MEDIATHEK, "Mediathek", 112, "Zum Sehen: Trovellen"},
    {"StartZufallssendung", "ShowSehen", RUN_ZUFALLSSENDUNG, "Zufallssendung", 0,
     "Zum Sehen: Zufallssendung"},
    {"StartAktuelleSeundungHoeren", "ShowHoeren", RUN_AKTUELLE_SENDUNG_HOEREN, "AudioMediathek", 0,
     "Zum Hören: Aktuelle Sendung", AKTUELLE_SENDUNG},
    {"StartEinschlafPodcast", "ShowHoeren", RUN_EINSCHLAFPODCAST, "AudioMediathek", 0,
     "Zum Hören: EinschlafPodcast", EINSCHLAFEN},
    {"StartKiroZoomPodcast", "ShowHoeren", RUN_KIROZOOM, "AudioMediathek", 0, "Zum Hören: KiroZoom",
     KIROZOOM},
    {"StartRadio", "ShowHoeren", RUN_RADIO, "AudioMediathek", 114, "Zum Hören: Hörgeschichten", RADIO},
    {"StartZeitreise", "", RUN_ZEITREISE, "KiroZeitmaschine", 0, ": Zeitmaschine"},
    {"Start360Kino", "", RUN_360KINO, "KiroKinoGate", 0, ": Kiro Kino"},
};

TEST_F(Hubs, EachMediaEntryOpensItsSectionWhoseWayBackEndsOnTheEntrysPanel) {
    for (const MediaEntry& entry : MEDIA_ENTRIES) {
        SCOPED_TRACE(entry.name);
        Start("MediathekSelectScene");
        if (!entry.way.empty()) driver->TapWhenThere(entry.way);
        EXPECT_EQ(Enter(entry.name), Vec2(entry.returnX, TOP));
        ExpectEvents({std::string{"click.navigation Navigation/Zum Sehen und Hören/"} + entry.click});
        driver->UntilScene(entry.scene);
        if (entry.podcast) {
            EXPECT_EQ(*AudioSection::_currentPodcast, *entry.podcast);
        }

        // In the cinema room the first tap only raises the screen.
        if (entry.link == RUN_AKTUELLE_SENDUNG) Play("wait 5 \n tap Back \n wait 2");
        driver->TapWhenThere("Back");
        driver->UntilScene("MediathekSelectScene");
        // The button of the panel is not tapped again: the entry must be reachable straight after
        // the return.
        driver->UntilTarget(entry.name);
        EXPECT_EQ(*HubStart::s_startParameter, DEFAULT);
    }
}

TEST_F(Hubs, ALinkRunsItsEntryUnseen) {
    for (const MediaEntry& entry : MEDIA_ENTRIES) {
        SCOPED_TRACE(entry.name);
        // Set within Start, so that the hub finds the parameter when it opens.
        Start("MediathekSelectScene", [&] { HubStart::s_startParameter = entry.link; });
        // The condition is also a probe. Each time it is asked before the section is there, the
        // curtain must be fully closed, so no glimpse of the hub can slip through.
        driver->Until("the section", [&] {
            if (driver->Scene() == entry.scene) return true;
            EXPECT_EQ(The<Preloader>().cg->alpha, 1);
            return false;
        });
        if (entry.podcast) {
            EXPECT_EQ(*AudioSection::_currentPodcast, *entry.podcast);
        }
    }
}

TEST_F(Hubs, AfterASectionOfTheWorldTheMainPanelShowsAndTheOthersComeAndGo) {
    Start("MediathekSelectScene", [] { HubStart::s_startParameter = WELT; });
    driver->UntilTarget("ShowHoeren");
    driver->UntilIdle();
    // Opening the hub this way reports nothing; the first events come with the first tap.
    EXPECT_THAT(PianoEvents(Host()), testing::IsEmpty());
    EXPECT_FALSE(driver->Has("StartRadio"));

    Play("tap ShowHoeren \n until target StartRadio \n wait 0.5");
    EXPECT_FALSE(driver->Shows("Zeitmaschine"));
    Play("tap BackFromHoeren \n until target StartZeitreise");
    EXPECT_FALSE(driver->Has("StartRadio"));
    // Moving between panels leaves the parameter as it was, unlike the return from a section,
    // which ends with DEFAULT.
    EXPECT_EQ(*HubStart::s_startParameter, WELT);
    ExpectEvents({"click.navigation Navigation/Zum Sehen und Hören/Startseite: Zum Hören",
                  "page.display Navigation/Zum Sehen und Hören/Zum Hören",
                  "click.navigation Navigation/Zum Sehen und Hören/Zum Hören: Zurück",
                  "page.display Zum Sehen und Hören/Startseite/"});
    // The back key leaves the hub even from a side panel, whereas BackFromHoeren only returns to
    // the main one.
    Play("tap ShowSehen \n wait 0.5 \n back \n until scene StartScene");
}

TEST_F(Hubs, EachGameOpensAndLeadsBackToTheHub) {
    // Started once for all games, so each round also meets whatever the one before left behind.
    Start("GameSelectScene");
    for (const GameEntry& entry : GameSelectMenu::ENTRIES) {
        SCOPED_TRACE(entry.name);
        const float line = entry.level == ReturnPosition::Level::SURFACE ? TOP : BOTTOM;
        EXPECT_EQ(Enter(entry.name), Vec2(entry.returnX, line));
        EXPECT_EQ(*ReturnPosition::s_isUnderWaterStatic, entry.level == ReturnPosition::Level::UNDER_WATER);
        ExpectEvents({std::string{"click.navigation Spiele/Startseite/: "} + entry.gameText});
        driver->UntilScene(entry.scene);
        driver->TapWhenThere("Back");
        driver->UntilScene("GameSelectScene");
    }
    Play("until target Back \n tap Back \n until scene StartScene");
    ExpectEvents({"page.display Navigation/Spiele/Startseite",
                  "click.navigation Navigation/Spiele/Startseite: Zurück"});
}

TEST_F(Hubs, AnotherGameOvertakesTheRobotsWait) {
    Start("GameSelectScene");
    Enter("StartDizozodoGame");
    // The robot's game is still waiting to open when the second game is tapped. The last three
    // seconds give that wait time to end, and it must not pull the player out of the new scene.
    Play("wait 2.5 \n tap StartSensoGame \n until scene SensoGameScene \n wait 3");
    EXPECT_EQ(driver->Scene(), "SensoGameScene");
}

TEST_F(Hubs, AGameOfTheWorldLeadsBackThroughTheHubUnseen) {
    Start("SensoGameScene", [] { GameOrigin::s_jumpToWorld = true; });
    Play("until target Back \n tap Back \n until scene StartScene");
    EXPECT_FALSE(GameOrigin::s_jumpToWorld);
    driver->UntilIdle();
    // The way back passes through the hub, but a page nobody saw must not be reported.
    EXPECT_THAT(PianoEvents(Host()), Not(Contains("page.display Navigation/Spiele/Startseite")));
}

TEST_F(Hubs, TheTrackerChangesTheWayBackOnlyForItsOwnKindOfSection) {
    for (bool isGame : {false, true}) {
        for (bool gameFromWorld : {false, true}) {
            Start("WakeboardSelectScene");
            driver->Frames(2);
            GameOrigin::s_jumpToWorld = gameFromWorld;
            // In each case just one of the two hints says that the section was entered from the
            // world. A tracker that listened to the wrong one would give the opposite result.
            HubStart::s_startParameter = gameFromWorld ? SEHEN : WELT;
            auto& tracker = NewObject("Tracker").Add<HierachyTracker>();
            // The fields have to be set before the next frame, in which the tracker does its work.
            tracker._menu = The<DefaultMenu>();
            tracker._isGame = isGame;
            driver->Frames();
            // With isGame false and the flag false, the parameter WELT counts and the way back
            // becomes StartScene. With isGame true and the flag false, WELT is ignored and
            // GameSelectScene stays.
            EXPECT_EQ(tracker._menu->m_PreviousScene,
                      isGame == gameFromWorld ? "StartScene" : "GameSelectScene");
        }
    }
}

}  // namespace
}  // namespace kiro
