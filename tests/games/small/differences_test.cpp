/*
 * Plays the search for differences in its two scenes, the choice of a theme and the round itself,
 * against a demo host whose answers can be overridden. Spots works out from the round's mask where
 * the differences lie, and TapPicture turns such a point into a tap on the screen, so the tests
 * hold for whichever game is dealt. Spots needs the mask of a loaded round, so UntilPlaying comes
 * before it. The requests that the host has recorded show what was fetched and how often.
 */
#include "games/small/differences/std_game_manager.h"
#include "support/app_test.h"

namespace kiro::small {
namespace {

constexpr const char* LIST = "/fehlersuche/games.xml*";
constexpr const char* ERROR_TEXT = "Leider ist ein Fehler aufgetreten.";

class Differences : public AppTest {
protected:
    static StDGameManager& Round() { return The<StDGameManager>(); }

    void UntilPlaying() {
        driver->UntilScene("SpotTheDifferenceSpiel");
        driver->Until("the pictures", [] {
            // The indicator alone is not enough: the first picture must also have reached full
            // opacity.
            return !Round()._loadingIndicator->Active() && Round().sides[0].group->alpha == 1;
        });
    }

    /// A point well inside each difference, from the picture's centre.
    static std::vector<Vec2> Spots() {
        const DifferenceMask& mask = *Round().Mask();
        std::vector<Vec2> spots;
        for (Color color : mask.Colors()) {
            // x and y add up the points of the area and z counts them, so (10, 20) and (20, 20)
            // give (30, 40, 2) and the mean (15, 20). An area must hold at least one point of the
            // grid of tens, or z stays 0, and be compact enough for its mean to lie inside.
            Vec3 sum;
            for (int y = -400; y < 400; y += 10) {
                for (int x = -300; x < 300; x += 10) {
                    if (mask.ColorAt({x, y}) == color) sum += Vec3{x, y, 1};
                }
            }
            spots.push_back(Vec2{sum} / sum.z);
        }
        return spots;
    }

    void TapPicture(int side, Vec2 point) {
        const drive::Target picture = driver->Find("StDImageTouchHandler", side);
        // y points up in the mask and down on the screen. On a picture shown at half of
        // PICTURE_SIZE, (100, 50) becomes (50, -25) from its centre.
        driver->Tap(picture.centre + Vec2{point.x, -point.y} * picture.size / PICTURE_SIZE);
    }

    void Win() {
        int side = 0;
        // The side changes with every tap, beginning with picture 1, so finds on both pictures
        // have to count.
        for (Vec2 spot : Spots()) TapPicture(side ^= 1, spot);
        driver->UntilText("Alles gefunden!");
        driver->Wait(0.6f);
    }

    static std::string ListOfThemes(int count) {
        std::string list = "<games>";
        for (int i = 0; i < count; ++i) list += fmt::format("<game><theme>Thema {}</theme></game>", i);
        return list + "</games>";
    }
};

TEST_F(Differences, TheThreeGamesOfAThemeAreWonInARow) {
    Start("SpotTheDifferenceSelect");
    Play("until text \"Am Meer\" \n wait 0.5 \n tap StartGame 1");
    for (int game = 0; game < 3; ++game) {
        if (game > 0) driver->Tap("StartNewRandomGame");
        UntilPlaying();
        Win();
    }
    // Three different masks in any order: no game of the theme may come again before all have been
    // played.
    EXPECT_THAT(Host().Requests("*_mask.png"),
                testing::UnorderedElementsAre("/fehlersuche/reef_mask.png", "/fehlersuche/beach_mask.png",
                                              "/fehlersuche/ice_mask.png"));
    // One fetch of the list has to do for the choice and all three rounds.
    EXPECT_THAT(Host().Requests(LIST), testing::ElementsAre(testing::MatchesRegex(R"(.*\?t=[0-9]{10})")));

    // Back clears the theme, or the select screen would pass straight on.
    Play("back \n until scene SpotTheDifferenceSelect \n until target StartGame");
}

TEST_F(Differences, AFindIsMarkedInBothPicturesItsTwinIsNoMissAndOnlyFindsKeepTheirMarkers) {
    Start("SpotTheDifferenceSpiel");
    driver->UntilTarget("StDImageTouchHandler");
    // The touch handler is there before the pictures are, and a tap this early must not count as a
    // try.
    TapPicture(0, {0, 0});
    EXPECT_EQ(Round()._trysLabel->text, "0");

    UntilPlaying();
    const auto spots = Spots();
    const auto activeMarkers = [](const StDGameManager::Side& side) {
        return std::ranges::count_if(side.touchHandler->Owner().FindAllBelow<StDSelection>(),
                                     &Component::IsActive);
    };
    TapPicture(0, spots.front());
    driver->Wait(0.5f);
    // The tap went to the first picture only; its twin must get the marker too.
    EXPECT_EQ(activeMarkers(Round().sides[0]), 1);
    EXPECT_EQ(activeMarkers(Round().sides[1]), 1);

    // Again, on either picture: not another try, and no cross.
    for (int side : {0, 1}) TapPicture(side, spots.front());
    TapPicture(1, {-295, 395});
    // Gives the cross of the miss time to go, so that only the find's marker is left to be
    // counted.
    driver->Wait(1.5f);
    // One find and one miss make two tries. The other label counts down what is still to be found.
    EXPECT_EQ(Round()._trysLabel->text, "2");
    EXPECT_EQ(Round()._foundsLabel->text, std::to_string(spots.size() - 1));
    for (const auto& side : Round().sides) EXPECT_EQ(activeMarkers(side), 1);
    // 75300 milliseconds are 75 whole seconds, which is 1 minute and 15; the rest is dropped.
    EXPECT_EQ(StDGameManager::ConvertTimeToString(75300), "01:15");
}

TEST_F(Differences, NeitherImpatientTapsNorASlowGameSpoilTheNextOne) {
    Start("SpotTheDifferenceSpiel");
    UntilPlaying();
    const auto oldSpots = Spots();

    // Holds back the next game's first picture, so that the second tap on the button meets a game
    // that is still loading.
    Host().Override("*_a.png", {.never = true});
    driver->Tap("StartNewRandomGame");
    driver->Until("the request", [&] { return Host().Requests("*_a.png").size() == 2; });
    driver->Tap("StartNewRandomGame");
    Host().ClearOverrides();
    // These are the places of the game just left, and must have no effect on the one that is
    // coming.
    for (Vec2 spot : oldSpots) TapPicture(0, spot);

    UntilPlaying();
    // One for each of the two games: the repeated tap must not have started a third.
    EXPECT_EQ(Host().Requests("*_mask.png").size(), 2u);
    Win();
}

TEST_F(Differences, WhateverFailsShowsTheErrorAndTheButtonTriesAgain) {
    // Covers a refused list, a broken one, an empty one, a picture that is not there and a mask
    // that cannot be decoded.
    const std::pair<const char*, demo::Answer> faults[]{
        {LIST, {.status = 500}},      {LIST, {.body = "<games><game>"}},      {LIST, {.body = "<games/>"}},
        {"*_b.png", {.status = 404}}, {"*_mask.png", {.body = "no picture"}},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.first);
        // Set in the preparation, so that the scene's very first request already meets the fault.
        Start("SpotTheDifferenceSpiel", [&] { Host().Override(fault.first, fault.second); });
        driver->UntilText(ERROR_TEXT);
        // Has to come before the button, or the second try would fail like the first.
        Host().ClearOverrides();
        driver->TapWhenThere("StartNewRandomGame");
        UntilPlaying();
        EXPECT_FALSE(driver->Shows(ERROR_TEXT));
    }
}

TEST_F(Differences, EveryThemeGetsAButtonAndAFailedListNone) {
    const auto buttonsFor = [&](demo::Answer answer) {
        Start("SpotTheDifferenceSelect", [&] { Host().Override(LIST, answer); });
        // Buttons that never come cannot be waited for. The request, the end of all loading and
        // one more second show that none will follow.
        driver->Until("the request", [&] { return !Host().Requests(LIST).empty(); });
        driver->UntilIdle();
        driver->Wait(1);
        return driver->Targets("StartGame").size();
    };
    // One more plays all themes.
    EXPECT_EQ(buttonsFor({.body = ListOfThemes(14)}), 15u);
    // The body holds two good themes, but with a failing status it must not be read.
    EXPECT_EQ(buttonsFor({.status = 503, .body = ListOfThemes(2)}), 0u);
    EXPECT_EQ(buttonsFor({.body = "<games>"}), 0u);
}

TEST_F(Differences, AListThatFailsIsToldAndClosingThePopUpFetchesItAgain) {
    Start("SpotTheDifferenceSelect", [&] { Play("network none"); });
    // Closed offline, it waits for the network and leaves Back free.
    Play("until text \"Keine Verbindung\"\nwait 0.4\ntap Hide\nwait 1\nuntil target Back 0");
    EXPECT_FALSE(driver->Has("StartGame"));

    // The network's return fetches it.
    Host().Override(LIST, {.status = 500});
    Play("network wifi\nuntil text \"Kiro kann gerade nichts laden\"");
    // The first, so nothing had reached the host while the network was off.
    EXPECT_EQ(Host().Requests(LIST).size(), 1u);

    Host().ClearOverrides();
    Play("tap Hide\nuntil target StartGame");
    EXPECT_EQ(Host().Requests(LIST).size(), 2u);
    // Three themes, and the button for all of them.
    EXPECT_EQ(driver->Targets("StartGame").size(), 4u);
    EXPECT_FALSE(driver->Shows("Keine Verbindung"));
}

TEST_F(Differences, ASuppliedThemeSkipsTheButtonsIfTheListHasIt) {
    Start("SpotTheDifferenceSelect");
    driver->Frames(2);
    // Here the theme arrives while the scene is already running; further down it is set before the
    // scene starts.
    The<StDThemeReceiver>().SetTheme("Auf Reisen");
    UntilPlaying();
    EXPECT_TRUE(driver->Shows("Auf Reisen"));

    // Themes are compared with their case, so this one is not in the list and the choice has to be
    // offered.
    Start("SpotTheDifferenceSelect", [] { StDGameManager::_theme = "auf reisen"; });
    driver->UntilTarget("StartGame");
}

}  // namespace
}  // namespace kiro::small
