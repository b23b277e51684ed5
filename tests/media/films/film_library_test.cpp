/*
 * Plays through the film library in the running app, with a demo host answering for the list, the
 * descriptions and the clips. The fixture opens the wall and lets it come to rest, because taps,
 * swipes and looks at tiles need slides that are built and standing still. The tests then act
 * through short scripts and read the outcome from the tiles, the saved lists, the stream that
 * plays and what was handed to the device. The filter and the saved lists live outside the scene,
 * so several tests check what a reload or restart leaves of them.
 */
#include "app/navigation/hand_offs.h"
#include "app/services/parent_switches.h"
#include "engine/video/streams.h"
#include "media/films/mediathek_manager.h"
#include "media/films/mt_filter_menu.h"
#include "media/films/offline_slides.h"
#include "media/services/mt_filter.h"
#include "media/services/mt_save.h"
#include "media/services/playback_gate.h"
#include "support/app_test.h"

namespace kiro::media {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* LIST = "/_kiroapp/filmdata_neukat.php5";
/// "Wie kommt das Salz ins Meer?"
constexpr int NEWEST_FILM = 4701;

struct FilmLibrary : AppTest {
    /// Until the wall has moved in and takes swipes.
    void Open(const std::function<void()>& prepare = {}) {
        Start("Mediathek", prepare);
        // A busy machine must not cost a tile its stream.
        driver->Frames();
        // The tiles exist once the scene has run a frame, so their limit can be raised only after
        // Start, and it has to happen before Settle waits for their lookups.
        for (FilmUI* tile : Stage::Get().Scene().FindAllBelow<FilmUI>())
            tile->TIMEOUT = drive::Driver::PATIENCE;
        Settle();
    }
    // Two frames come first so that work set off by the last tap has begun; asked at once,
    // UntilIdle could find nothing to wait for. The 2.1 seconds after it are for the wall's own
    // movement.
    void Settle() {
        driver->Frames(2);
        driver->UntilIdle();
        driver->Wait(2.1f);
    }
    // One short drag for each slide: a positive count pulls the wall 80 pixels to the left and so
    // goes forward, a negative one goes back, and 0 does nothing. The pause lets a slide come to
    // rest before the next drag.
    void Swipe(int slides) {
        for (int i = 0; i < std::abs(slides); ++i) {
            driver->Drag({640, 330}, {slides > 0 ? 560 : 720, 330}, 0.05f);
            driver->Wait(0.6f);
        }
    }
    void OpenFilter() { Play("tap ShowFilter\nwait 0.6"); }
    // The slide must be one that is built at the moment. FilmsOfSlide is empty for those further
    // away, and `at` then throws instead of reading past the end.
    static FilmUI& Tile(int slide, int n) { return *The<MediathekManager>().FilmsOfSlide(slide).at(n); }
    static const std::vector<int>& Watched() { return MTSave::Get().GetViewdFilmIDs(); }
    void UntilPlaying() {
        driver->Until("a film plays", [] { return Streams::Get().Playing().has_value(); });
    }
};

TEST_F(FilmLibrary, HeartsAndWatchedMarksAreThereAfterARestart) {
    Open();
    EXPECT_FALSE(driver->Has("ToggleLieblingsfilme"));
    // Film 1 is liked once and film 2 twice, which takes its heart away again; film 0 is played.
    // After the restart, then, just n == 1 has a heart and n == 0 the mark.
    Play("tap Like 1\ntap Like 2\ntap Like 2\ntap PlayVideo 0\nuntil target TogglePause");
    driver->Until("the play is reported", [&] { return !Host().Requests("*Video*Salz*").empty(); });

    // Opening a second time is the restart: what shows now must have come from the saved lists.
    Open();
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(Tile(0, n).viewdImage->Active(), n == 0);
        EXPECT_EQ(Tile(0, n).likeButtonSelected->Enabled(), n == 1);
    }
    // The button for the favourites was missing while there was no heart, and one heart is enough
    // to bring it.
    EXPECT_TRUE(driver->Has("ToggleLieblingsfilme"));
}

TEST_F(FilmLibrary, ThePlayerHoldsTheScenePausesSeeksAndClosesAtTheEnd) {
    Open();
    driver->Tap("PlayVideo");
    UntilPlaying();
    EXPECT_EQ(Streams::Get().Playing()->url, Host().Url("/clips/beach/master.m3u8"));
    const double sceneTime = Clock::Get().Time();

    // A tap on the bar hits its middle, about 6 of 12 seconds. The film is paused, so five seconds
    // of waiting must not move it; the label may say 5 or 6, depending on where the seek lands.
    Play("tap TogglePause\ntap Seek\nuntil text 0:0\nwait 5");
    EXPECT_FALSE(Streams::Get().Playing());
    EXPECT_TRUE(driver->Shows("0:05 / 0:12") || driver->Shows("0:06 / 0:12"));
    // The scene's clock has to stand still for as long as the player is open.
    EXPECT_EQ(Clock::Get().Time(), sceneTime);

    const drive::Target bar = driver->Find("Seek");
    // From the middle, 0.47 of the width leads to 0.97 of the film, about 11.6 of 12 seconds. Once
    // playing again it soon ends and closes the player by itself.
    driver->Drag(bar.centre, bar.centre + Vec2{bar.size.x * 0.47f, 0}, 0.2f);
    Play("tap TogglePause\nuntil target PlayVideo");
    EXPECT_EQ(driver->Scene(), "Mediathek");
}

TEST_F(FilmLibrary, OnlyAFilmThatPassesTheGateCountsAsWatched) {
    Open([] { EXTERNAL_PLAYER.Toggle(); });
    Play("network none\ntap PlayVideo\nuntil text \"Keine Verbindung\"\ntap Hide");
    Play("network mobile\ntap PlayVideo\nuntil text \"Kein WLAN\"\ntap Hide");
    EXPECT_THAT(Watched(), IsEmpty());

    // The network is still mobile. Switching this off is what lets the same tap through now.
    WIFI_ONLY.Toggle();
    Play("tap PlayVideo\nwait 0.4\nuntil target PlayVideo 1");
    EXPECT_THAT(Watched(), ElementsAre(NEWEST_FILM));
    // Asserted, not just expected, because the next lines read the first entry. One entry also
    // shows that the two refused taps handed nothing over.
    ASSERT_EQ(Phone().handedOver.size(), 1u);
    EXPECT_EQ(Phone().handedOver[0].to, "PlayVideo");
    EXPECT_EQ(Phone().handedOver[0].what, Host().Url("/clips/beach/master.m3u8"));
}

TEST_F(FilmLibrary, ATileWithoutAStreamIsRefusedAndLooksAgain) {
    // Started without Open, which would raise the tile's limit: here the first lookup, never
    // answered, is meant to run out.
    Start("Mediathek", [&] { Host().Override("/media/beach/4701.js", {.never = true}); });
    Play("until target PlayVideo\ntap PlayVideo");
    Tile(0, 0).TIMEOUT = drive::Driver::PATIENCE;
    Play("until text \"Keine Verbindung\"\nwait 0.4\ntap Hide");
    EXPECT_THAT(Watched(), IsEmpty());
    // Clearing comes first, as it would also take away the override for the clips that follows.
    Host().ClearOverrides();
    Host().Override("/clips/*", {.status = 500});

    // Now the stream is found, and fails to play: the wall comes back by itself, and says why.
    Play(
        "tap PlayVideo\nuntil target TogglePause\nuntil text \"Keine Verbindung\" 3\ntap Hide\nuntil target "
        "PlayVideo");
    // The mark is set on passing the gate, so a film whose stream then fails counts as watched
    // too.
    EXPECT_THAT(Watched(), ElementsAre(NEWEST_FILM));
}

TEST_F(FilmLibrary, ATileThatIsBoundAnewKeepsNothingOfTheOldFilm) {
    Open();
    FilmUI& tile = Tile(0, 0);
    const auto film = [&](int id, const char* clip) {
        return std::make_shared<Film>(
            Film::Fields{.zmdbid = id, .streamAdaptiv = Host().Url(clip), .startpic = "stills/wal"});
    };
    // No frame passes between the two calls, so whatever the first film asked for is still on its
    // way when the second takes the tile over.
    tile.InitWithData(film(1, "/media/sea/1.js"), false);
    tile.InitWithData(film(2, "/missing.js"), true);
    driver->UntilIdle();
    // The second film's description is missing. An address here could only have come from the
    // first film's late answer.
    EXPECT_EQ(tile.GetNormalVideo(), "");
    // The large still, kept whole and shown at the size of the tile.
    EXPECT_EQ(tile.thumbnail->sprite.size.x, static_cast<float>(ShownPixels(tile.thumbnail->Owner())));
    EXPECT_THAT(CachedFiles("/mediathek/", "1"), IsEmpty());
    // The file is kept under the film's number with "_hd", as the second call asked for the large
    // still, and it must be the picture itself, 512 pixels wide.
    const std::vector<Path> kept = CachedFiles("/mediathek/", "2_hd");
    ASSERT_THAT(kept, SizeIs(1));
    EXPECT_THAT(*ReadFile(kept.front()), testing::StartsWith("\x89PNG"));
    EXPECT_EQ(DecodePicture(*ReadFile(kept.front()))->width, 512);
}

TEST_F(FilmLibrary, AListThatDoesNotArriveLeavesAPopUpAndTheWayBack) {
    const std::pair<demo::Answer, const char*> cases[] = {{{.status = 503}, "Keine Verbindung"},
                                                          {{.body = "<content><item>"}, "Keine Verbindung"},
                                                          {{.never = true}, "Das dauert zu lange"}};
    for (const auto& [answer, popUp] : cases) {
        Start("Mediathek", [&] { Host().Override(LIST, answer); });
        // The request goes out at normal speed. At speed 20, the ten seconds then pass in half a
        // second.
        driver->Frames(2);
        // The ten seconds of patience need not pass in real time.
        Clock::Get().speed = answer.never ? 20 : 1;
        driver->UntilText(popUp);
        Play("until target Hide\ntap Hide\nwait 2");
        // There are no slides to turn to; the swipe must simply do nothing and leave Back working.
        Swipe(1);
        EXPECT_FALSE(driver->Has("ShowFilter"));
        Play("tap Back\nuntil scene MediathekSelectScene");
    }
}

TEST_F(FilmLibrary, SwipingKeepsFiveSlidesBuiltAndPlaysNothing) {
    Open();
    const auto& wall = The<MediathekManager>();
    const auto tilesBySlide = [&] {
        std::vector<std::size_t> tiles;
        for (int slide = 0; slide < wall.SlideCount(); ++slide)
            tiles.push_back(wall.FilmsOfSlide(slide).size());
        return tiles;
    };
    // There are eight slides, 0 to 7, so seven swipes reach the last and the eighth changes
    // nothing. Built are those at most two away: 5, 6 and 7, the last holding a single film.
    Swipe(8);
    EXPECT_THAT(tilesBySlide(), ElementsAre(0, 0, 0, 0, 0, 9, 9, 1));
    EXPECT_EQ(driver->Targets("PlayVideo").size(), 1u);
    // Back from 7 to 3, which keeps 1 to 5. Of their 45 tiles, only the nine in front take a tap.
    Swipe(-4);
    EXPECT_THAT(tilesBySlide(), ElementsAre(0, 9, 9, 9, 9, 9, 0, 0));
    EXPECT_EQ(driver->Targets("PlayVideo").size(), 9u);
    EXPECT_THAT(Watched(), IsEmpty());
}

TEST_F(FilmLibrary, LeavingTheFavouritesViewRestoresTheFilterBeforeIt) {
    // The favourites are chosen here through the filter itself, not through their button, so there
    // is no earlier filter to return to and leaving them must show all eight slides.
    Open([] {
        MTSave::Get().AddFavFilm(NEWEST_FILM);
        MTFilter::Get().SetFilterType(FilterState::FAVOURITES);
    });
    // Entered through the panel, so nothing has been remembered.
    driver->Tap("ToggleLieblingsfilme");
    Settle();
    EXPECT_EQ(The<MediathekManager>().SlideCount(), 8);

    OpenFilter();
    // Type 2 and category 16 are what the button has to remember on entering the favourites and
    // put back on leaving.
    Play("tap SetTypeFilter:2\ntap SetCategoryFilter:16\nwait 2.1");
    Settle();
    driver->Tap("ToggleLieblingsfilme");
    Settle();
    EXPECT_TRUE(driver->Shows("Salz"));
    // The last heart goes, and the view can still be left.
    Play("tap Like\ntap ToggleLieblingsfilme");
    Settle();
    EXPECT_EQ(MTFilter::Get().Type(), 2);
    EXPECT_EQ(MTFilter::Get().Category(), 16);

    HubStart::s_startParameter = HubStart::StartParameter::WELT;
    Stage::Get().Reload();
    Settle();
    EXPECT_EQ(The<LibraryMenu>().m_PreviousScene, "StartScene");
    // A reload keeps the filter; going back to the start scene clears it.
    driver->Tap("Back");
    EXPECT_EQ(MTFilter::Get().Type(), FilterState::ALL_TYPES);
    EXPECT_EQ(MTFilter::Get().Category(), FilterState::NO_CATEGORY);
}

TEST_F(FilmLibrary, OnlyButtonsThatGiveFilmsAnswer) {
    Open();
    OpenFilter();
    EXPECT_FALSE(driver->Has("SetTypeFilter:5"));
    EXPECT_TRUE(driver->Has("SetCategoryFilter:25"));
    // Category 25 has films, but none of type 1. Choosing that type must therefore take the
    // category's button away.
    driver->Tap("SetTypeFilter:1");
    EXPECT_FALSE(driver->Has("SetCategoryFilter:25"));

    // The letter page drops the type, and with it what the type ruled out.
    Play("tap ShowABCButtons\nwait 0.6");
    for (int letter = 1; letter <= FilterState::LAST_CHARACTER; ++letter) {
        EXPECT_TRUE(driver->Has(fmt::format("SetCharacterFilter:{}", letter))) << letter;
    }
}

TEST_F(FilmLibrary, WithoutSearchALetterListsItsFilmsByTitle) {
    Open();
    // Set before the panel opens, so that the letter page works without the search field.
    The<MTFilterMenu>().search = false;
    OpenFilter();
    // Letter 1 follows letter 2 and replaces it. Ä counts as A, so "Äpfel" stands before "Aus", by
    // p before u.
    Play("tap ShowABCButtons\nwait 0.6\ntap SetCharacterFilter:2\ntap SetCharacterFilter:1\ntap Accept");
    Settle();
    EXPECT_EQ(Tile(0, 0).titel->text, "Äpfel auf dem Kopf");
    EXPECT_EQ(Tile(0, 1).titel->text, "Aus Gelb und Blau wird Grün");
    EXPECT_EQ(driver->Targets("PlayVideo").size(), 2u);
}

TEST_F(FilmLibrary, TheScenesOwnGatePlaysBehindTheCurtain) {
    Open();
    KiroVideoPlayer::Get().PlayVideo("");
    Play("until text \"Keine Verbindung\"\ntap Hide");
    KiroVideoPlayer::Get().PlayVideo(Host().Url("/clips/sea.mp4"));
    UntilPlaying();
    Play("back\nwait 1");
    // The player is closed but the curtain still covers the wall, so for a moment nothing at all
    // may be tapped.
    EXPECT_THAT(driver->Targets(), IsEmpty());
    driver->UntilTarget("PlayVideo");
    EXPECT_EQ(driver->Scene(), "Mediathek");
}

TEST_F(FilmLibrary, PackagedSlidesPageAndPlayWithoutANetwork) {
    Open();
    Object& view = AddFill(AddCanvas(Stage::Get().Scene(), "Slides", 1), "View");
    auto& pager = view.Add<MTInputControllerOffline>();
    pager.scrollRect = view.Add<ScrollView>();
    pager.scrollRect->content = pager.scrollRectTransform =
        AddBox(view, "Row", anchor::CENTRE, {0, 0}, {6000, 1080});
    // The range allows one step to the left of the start. The first drag goes to -1 x 900 = -900,
    // and the second finds the end and stays there.
    pager.MinMaxSlides = {-1, 0};
    pager.stepSize = 900;
    Play("network none\ndrag 900 300 700 300 0.1\nwait 1\ndrag 900 300 700 300 0.1\nwait 1");
    EXPECT_EQ(pager.scrollRectTransform->localPosition.x, -900);

    // The network is still off from the script above, so the clip has to come out of the package.
    auto& slide = view.Add<MTSlideControllerOffline>();
    slide.VideoFile = "demo/clips/snow.mp4";
    slide.PlayVideo();
    UntilPlaying();
}

}  // namespace
}  // namespace kiro::media
