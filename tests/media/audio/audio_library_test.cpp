/*
 * Plays through the audio library on a simulated phone and host. A test usually enters a podcast
 * section, runs scripts of taps, waits and network changes, and then looks at the wall of tiles,
 * the files, the saved records, the stream or the phone. Entering again within a test acts as a
 * restart: downloads are kept, while the network and the host's overrides start afresh. The host
 * can delay, cut off or refuse an answer, which gives the tests time to act in the middle of a
 * load.
 */
#include "app/services/parent_switches.h"
#include "engine/core/assets.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/screen.h"
#include "engine/video/streams.h"
#include "media/audio/audio_mt_menu.h"
#include "media/audio/downloads.h"
#include "media/audio/savegame.h"
#include "support/app_test.h"

namespace kiro::media {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Podcast = AudioSection::Podcast;

const std::string FIRST_PLAY = "Der Mond kann nicht schlafen – ein Hörspiel";
const std::string SECOND_PLAY = "Wanda Wal singt – eine Radiogeschichte";

class AudioLibrary : public AppTest {
protected:
    // The section and prepare are handled inside the callback given to Start, so an override or a
    // lost network set there already applies when the feed is fetched. Returns when the wall can
    // be used, which means that a feed without items needs Start itself.
    void Enter(Podcast section, const std::function<void()>& prepare = {}) {
        Start("AudioMediathek", [&] {
            AudioSection::ChooseSection(section);
            if (prepare) prepare();
        });
        AwaitWall();
    }
    // The short wait comes first so that a ShowInfo of the wall being replaced does not end the
    // search at once.
    void AwaitWall() { Play("wait 0.1\nuntil target ShowInfo\nwait 2"); }
    // 1 drags from x 840 to 440 and brings the next slide, -1 drags from 440 to 840 and goes back.
    // The wait lets the slide come to rest.
    void Swipe(int direction = 1) {
        driver->Drag({640 + 200 * direction, 360}, {640 - 200 * direction, 360}, 0.15f);
        driver->Wait(0.7f);
    }
    void ShowDetails(int tile) { Play(fmt::format("tap ShowInfo {}\nwait 0.3", tile)); }
    // Expects a tile that is not downloaded yet: the same button deletes the file once it reads
    // Löschen.
    void Download(int tile) {
        ShowDetails(tile);
        Play("tap Download\nuntil text Löschen\ntap Hide\nwait 0.3");
    }
    // Returns when a stream is playing, so a caller may use Playing() straight away.
    void Listen() {
        driver->Tap("PlayVideo");
        driver->Until("the clip", [] { return Streams::Get().Playing().has_value(); });
    }

    static std::vector<std::string> Titles(int slide) {
        std::vector<std::string> titles;
        for (auto* tile : The<AudioMediathekManager>().FilmsOfSlide(slide))
            titles.push_back(tile->titel->text);
        return titles;
    }
    // Loads the records from disk instead of asking the running Savegame, so a change shows up
    // here after it has been written.
    static std::vector<std::string> Recorded() {
        std::vector<std::string> titles;
        Savegame saved = SavegameManager::Load();
        for (const Audiobook& item : saved.GetDownloadedAudio(AudioSection::hasFeature))
            titles.push_back(item.Titel());
        return titles;
    }
    // With the error code, a missing audio folder gives an empty list instead of an exception. The
    // order of a directory is unspecified, so comparing several names would need sorting first.
    static std::vector<std::string> Files() {
        std::vector<std::string> names;
        std::error_code noFolder;
        for (const auto& file :
             std::filesystem::directory_iterator(DataFolder::Get().Resolve("/audio/"), noFolder)) {
            if (file.path().extension() == ".mp3") names.push_back(file.path().filename());
        }
        return names;
    }
    /// The player dims when it is left alone, and the first touch only wakes it.
    void Wake() {
        // Either button shows that the player is awake, and a touch would then no longer be spent
        // on waking it.
        if (driver->Has("Pause") || driver->Has("Play")) return;
        driver->Tap(Vec2{640, 200});
        driver->Wait(0.6f);
    }
    static int VisibleSlide() { return The<AudioMTInputController>().stageNumber; }
    // The player lowers the frame rate to 30, so this tells whether it has put the phone back
    // after closing.
    static bool PhoneIsAsUsual() {
        return Phone().targetFrameRate == 60 && Phone().sleepTimeout == SleepTimeout::SYSTEM_SETTING;
    }
};

TEST_F(AudioLibrary, APodcastFeaturesItsFirstItemAndNoSlideRunsShort) {
    Enter(Podcast::KIROZOOM);
    // With four slides, three swipes reach the last one and three more return to slide 0, where
    // each round starts and the final check looks.
    for (int round = 0; round < 4; ++round) {
        for (const int direction : {1, 1, 1, -1, -1, -1}) Swipe(direction);
    }
    EXPECT_EQ(The<AudioMediathekManager>().SlideCount(), 4);
    EXPECT_THAT(Titles(0), ElementsAre("Fußspuren auf dem Mond"));
    EXPECT_EQ(Titles(1).at(0), "Der Blauwal, ein sanfter Riese");
    EXPECT_EQ(Titles(2).size(), 6u);
    EXPECT_TRUE(driver->Shows("18.12.22"));
}

TEST_F(AudioLibrary, TheRadioPlaysAreFilteredByTypeAndSortedUnderALetter) {
    Enter(Podcast::RADIO);
    Play("tap ShowFilter\nwait 0.5\ntap SetTypeFilter:1\ntap Accept");
    AwaitWall();
    EXPECT_THAT(Titles(0), testing::AllOf(testing::SizeIs(6), testing::Each(testing::HasSubstr("Hörspiel"))));

    // Type 0 lifts the filter set before, which would hide this Radiogeschichte. 23 is the place
    // of W in the alphabet, for Wanda.
    Play("tap ShowFilter\nwait 0.5\ntap SetTypeFilter:0\ntap SetCharacterFilter:23\ntap Accept");
    AwaitWall();
    EXPECT_THAT(Titles(0), ElementsAre(SECOND_PLAY));
}

TEST_F(AudioLibrary, TheFavouritesViewShowsWhatWasLikedInTheDetails) {
    Enter(Podcast::EINSCHLAFEN);
    EXPECT_FALSE(driver->Has("ToggleLieblingsfilme"));
    Swipe();
    ShowDetails(1);
    // The toggle is absent until something has been liked, so the script waits for it after
    // closing the details.
    Play("tap Like\ntap Hide\nuntil target ToggleLieblingsfilme\ntap ToggleLieblingsfilme");
    AwaitWall();
    EXPECT_THAT(Titles(0), ElementsAre("Ein Bett aus Seerosen"));
    EXPECT_THAT(Titles(1), IsEmpty());
}

TEST_F(AudioLibrary, ADownloadPlaysOfflineAfterARestartUntilItIsDeleted) {
    Enter(Podcast::RADIO);
    Download(1);
    EXPECT_THAT(Files(), ElementsAre("104002_000.mp3"));

    // The network is gone before the scene loads, so the wall has to be built from the recorded
    // download.
    Enter(Podcast::RADIO, [this] { Play("network none"); });
    EXPECT_THAT(Titles(0), ElementsAre(SECOND_PLAY));
    Listen();
    EXPECT_THAT(Streams::Get().Playing()->url, testing::StartsWith("file://"));
    // Waiting for the size makes sure the panel has found the file; the tap on Download then
    // deletes it, and its record too.
    Play("back\nuntil target ShowInfo\nwait 0.3\ntap ShowInfo\nuntil text \"0,2 MB\"\ntap Download");
    EXPECT_THAT(Files(), IsEmpty());
    EXPECT_THAT(Recorded(), IsEmpty());
}

TEST_F(AudioLibrary, ADownloadThatDoesNotFinishLeavesNothing) {
    Enter(Podcast::RADIO, [this] { Host().Override("*.mp3", {.cutOff = true}); });
    ShowDetails(0);
    Play("tap Download\nuntil text Download");

    // Now the answer does not come at all: the first attempt is cancelled by a second tap, the
    // next is still running when Enter starts the app again.
    Host().Override("*.mp3", {.never = true});
    Play("tap Download\nuntil text \"00 %  Abbrechen\"\ntap Download\nuntil text Download");
    Play("tap Download\nuntil text Abbrechen");

    Enter(Podcast::RADIO);
    EXPECT_THAT(Files(), IsEmpty());
    EXPECT_FALSE(driver->Has("ToggleDownloadedAudio"));

    ShowDetails(0);
    // The Wi-Fi rule is on by default, so on a mobile network the tap brings a notice and no
    // request for the file.
    Play("network mobile\ntap Download\nuntil text \"Kein WLAN\"");
    EXPECT_THAT(Host().Requests("*.mp3"), IsEmpty());
}

TEST_F(AudioLibrary, WithoutANetworkADownloadSaysSoWhateverTheWiFiRule) {
    for (bool wifiOnly : {true, false}) {
        SCOPED_TRACE(wifiOnly);
        Enter(Podcast::RADIO, [&] {
            // The setting starts out on, so one toggle gives the false case.
            if (!wifiOnly) WIFI_ONLY.Toggle();
        });
        ShowDetails(0);
        Play("network none\ntap Download\nuntil text \"Keine Verbindung\"\nwait 0.4");
        EXPECT_FALSE(driver->Shows("Kein WLAN"));
        EXPECT_FALSE(driver->Shows("Abbrechen"));
        // The notice lies over the details and both can be hidden, hence the index.
        Play("tap Hide 1\nuntil target Download");
        EXPECT_TRUE(driver->Shows("Download"));
    }
    EXPECT_THAT(Host().Requests("*.mp3"), IsEmpty());
}

TEST_F(AudioLibrary, AStoryThatTheNetworkBrokeOffGoesOnWhereItWasOnceItIsBack) {
    // -1 stands for silence, so no wait for a position can end while nothing plays.
    const auto position = [] { return Streams::Get().Playing() ? Streams::Get().Playing()->time : -1.0; };
    Enter(Podcast::RADIO);
    Listen();
    driver->Until("two seconds", [&] { return position() >= 2; });
    Play("network none\nwait 1");
    EXPECT_TRUE(The<AudioAndroidPlayer>().failureSign->Active());
    Play("network wifi");
    // Waits for just above zero and then demands two seconds: a story begun again from the start
    // would be caught by the check that follows.
    driver->Until("the story again", [&] { return position() > 0; });
    EXPECT_GE(position(), 2);
    EXPECT_FALSE(The<AudioAndroidPlayer>().failureSign->Active());

    // Paused, it waits for the child; offline, its play button tries again when the network is back.
    Wake();
    Play("tap Pause\nnetwork none\nwait 0.5\nnetwork wifi\nwait 1");
    EXPECT_FALSE(Streams::Get().Playing());
    Wake();
    Play("network none\ntap Play\nwait 0.5");
    EXPECT_TRUE(The<AudioAndroidPlayer>().failureSign->Active());
    Play("network wifi");
    driver->Until("the story once more", [&] { return position() >= 2; });
}

TEST_F(AudioLibrary, ADownloadIsRecordedForItsOwnItemWhateverThePanelShows) {
    // Three seconds of delay leave time to close the first item's panel and open the second's
    // during the download.
    Enter(Podcast::RADIO, [this] { Host().Override("*.mp3", {.late = 3}); });
    ShowDetails(0);
    Play("tap Download\ntap Hide\nwait 0.3");
    ShowDetails(1);
    EXPECT_FALSE(driver->Has("Download"));
    EXPECT_FALSE(driver->Shows("Abbrechen"));
    // The button is missing while the other item loads, so its return tells that the download has
    // ended.
    driver->UntilTarget("Download");
    EXPECT_FALSE(driver->Shows("Löschen"));
    EXPECT_THAT(Recorded(), ElementsAre(FIRST_PLAY));
    EXPECT_TRUE(The<AudioMediathekManager>().FilmsOfSlide(0)[0]->downloadedImage->Active());
}

TEST_F(AudioLibrary, TheDetailsAdoptAFileAndDropARecordWithoutOne) {
    Enter(Podcast::RADIO);
    Download(0);
    // Leaves the first item with a record but no file, and the second with a file but no record.
    // Opening each panel has to put both right.
    std::filesystem::rename(DataFolder::Get().Resolve("/audio/104001_000.mp3"),
                            DataFolder::Get().Resolve("/audio/104002_000.mp3"));
    Play("tap ShowInfo 0\nuntil text Download\ntap Hide\nwait 0.3\ntap ShowInfo 1\nuntil text \"0,2 MB\"");
    // Recorded reads from disk, so pending changes must be written first.
    Savegame::flush();
    EXPECT_THAT(Recorded(), ElementsAre(SECOND_PLAY));
}

TEST_F(AudioLibrary, DeletingTheLastTileOfTheDownloadsViewLeavesAWallToSwipe) {
    Enter(Podcast::AKTUELLE_SENDUNG);
    Download(0);
    Swipe();
    // After the swipe, tile 0 is one of the next slide, which makes this a second item.
    Download(0);
    Play("tap ToggleDownloadedAudio");
    AwaitWall();
    EXPECT_FALSE(driver->Has("ToggleLieblingsfilme"));
    Swipe();
    ShowDetails(0);
    Play("tap Download\nwait 0.5");
    // Deleting the second of two downloads has emptied slide 1. Swiping on and back must still end
    // on slide 0, with its tile in view.
    Swipe();
    Swipe(-1);
    EXPECT_EQ(VisibleSlide(), 0);
    EXPECT_TRUE(driver->Shows("Warum leuchtet der Mond?"));
    EXPECT_THAT(Titles(1), IsEmpty());
}

TEST_F(AudioLibrary, ThePlayerSeeksClosesAtTheEndAndGivesTheWallBack) {
    Enter(Podcast::RADIO);
    Listen();
    EXPECT_EQ(Phone().targetFrameRate, 30);
    driver->TapWhenThere("Pause");
    const Vec2 playhead = driver->Find("AudioProgressMarker").centre;
    driver->Drag(playhead, {1279, playhead.y}, 0.2f);
    // Dragged to the right edge, the marker stops a little short of the end, at 1595 / 1600 or
    // about 0.997. The rest is played after the tap on Play, and the player then closes by itself.
    EXPECT_NEAR(The<AudioAndroidPlayer>().CalculatePlayedFraction(), 1595 / 1600.0, 0.01);

    // The touch that wakes the dimmed screen presses nothing.
    const Vec2 play = driver->Find("Play").centre;
    // Left alone this long, the player dims and Play is no longer a target, which is why its place
    // was noted beforehand.
    driver->Wait(5.7f);
    EXPECT_FALSE(driver->Has("Play"));
    driver->Tap(play);
    Play("until target Play\ntap Play\nuntil target ShowInfo");
    EXPECT_TRUE(PhoneIsAsUsual());
    EXPECT_EQ(VisibleSlide(), 0);
    Swipe();
    EXPECT_EQ(VisibleSlide(), 1);
}

TEST_F(AudioLibrary, ThePlayerSurvivesAnErrorAndDropsALoadWhenItCloses) {
    Enter(Podcast::RADIO, [this] { Host().Override("*.mp3", {.status = 404}); });
    driver->Tap("PlayVideo");
    driver->Until("the error", [] { return The<AudioAndroidPlayer>().failureSign->Active(); });
    Play("tap Pause\ntap Play");
    EXPECT_TRUE(driver->Has("Play"));

    Host().Override("*.mp3", {.never = true});
    // Goes back while the load still hangs; afterwards no stream may be busy with it.
    Play("tap StopAudioClip\nuntil target PlayVideo\ntap PlayVideo\nwait 0.8\nback\nuntil target PlayVideo");
    EXPECT_FALSE(Streams::Get().Busy());
}

TEST_F(AudioLibrary, AFeedCannotMakeThePlayerOpenAFile) {
    // The address names one of the demo recordings on disk, so the refusal is about the kind of
    // address and not about a missing file.
    const std::string feed =
        fmt::format("<rss><channel><item><enclosure url='file://{}'/></item></channel></rss>",
                    AssetPath("demo/podcasts/104/104001_000.mp3").string());
    Enter(Podcast::RADIO, [&] { Host().Override("/podcasts/radio.xml", {.body = feed}); });
    driver->Tap("PlayVideo");
    driver->Until("the refusal", [] { return The<AudioAndroidPlayer>().failureSign->Active(); });
}

TEST_F(AudioLibrary, TheExternalPlayerGetsTheStreamAndThePhoneIsRestored) {
    Enter(Podcast::RADIO, [] { EXTERNAL_PLAYER.Toggle(); });
    // PlayVideo is awaited again because the wall returns once the phone has been given the
    // address.
    Play("tap PlayVideo\nuntil target PlayVideo");
    EXPECT_THAT(Phone().handedOver, ElementsAre(RecordingDevice::HandOver{
                                        "PlayAudio", Host().Url("/podcasts/104/104001_000.mp3")}));
    EXPECT_TRUE(PhoneIsAsUsual());
}

TEST_F(AudioLibrary, ElsewhereTheFullScreenPlayerShowsWhatPlays) {
    // Has to be set before Enter, as the app is started from launch.
    launch.settings.device.platform = Platform::OTHER;
    // The delay of 1.5 seconds keeps the loading ring turning long enough to be checked before the
    // story starts.
    Enter(Podcast::RADIO, [this] { Host().Override("*.mp3", {.late = 1.5f}); });
    const auto player = [] { return Ref<Object>{Stage::Get().Modal()}; };
    const auto ringTurns = [&] { return player()->FindNamed("LoadingIcon")->Active(); };
    driver->Tap("PlayVideo");
    Play("until target TogglePause\n wait 0.2");
    EXPECT_TRUE(ringTurns());
    EXPECT_TRUE(driver->Shows(FIRST_PLAY));

    Host().ClearOverrides();
    driver->Until("the story", [] { return Streams::Get().Playing().has_value(); });
    Play("wait 1");
    EXPECT_FALSE(ringTurns());
    EXPECT_TRUE(driver->Shows(FIRST_PLAY));
    EXPECT_TRUE(player()->FindNamed("Listening")->FindNamed("Picture")->Get<Image>().sprite);
    EXPECT_GT(player()->FindNamed("Knob")->anchors.min.x, 0);
    EXPECT_TRUE(driver->Has("TogglePause"));
    Play("tap Back\n until target PlayVideo");
    EXPECT_THAT(Phone().handedOver, IsEmpty());
}

TEST_F(AudioLibrary, ATitleInAScriptThatAndikaLacksIsDrawn) {
    const std::string title = "こんにちは、キロ";
    // fmt halves doubled braces, so the feed carries {{host}} while the single pair takes the
    // title.
    const std::string feed = fmt::format(
        "<rss><channel><item><title>{}</title>"
        "<enclosure url='https://{{{{host}}}}/podcasts/104/104001_000.mp3' type='audio/mpeg'/>"
        "<itunes:image "
        "href='https://{{{{host}}}}/podcasts/radio/moon~_v-Podcast.jpg'/></item></channel></rss>",
        title);
    Enter(Podcast::RADIO, [&] { Host().Override("/podcasts/radio.xml", {.body = feed}); });
    ASSERT_THAT(Titles(0), ElementsAre(title));

    Label& label = *The<AudioMediathekManager>().FilmsOfSlide(0).front()->titel;
    const Picture drawn = Screen::Get().Capture();
    // Emptying the label between two captures leaves the title as the difference, so the pixels
    // counted below belong to its characters.
    label.text.clear();
    const Picture blank = Screen::Get().Capture();
    int differences = 0;
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) differences += drawn.At(x, y) != blank.At(x, y);
    }
    EXPECT_GT(differences, 500);
}

TEST_F(AudioLibrary, ABrokenFeedIsAFailedDownload) {
    // Calls Start directly because Enter would wait for a ShowInfo, and this feed yields no tiles.
    Start("AudioMediathek", [this] { Host().Override("/podcasts/radio.xml", {.body = "<rss><channel>"}); });
    Play("until text \"Keine Verbindung\"\nuntil target Hide\ntap Hide\nuntil target Back");
    EXPECT_FALSE(driver->Has("ShowFilter"));
}

}  // namespace
}  // namespace kiro::media
