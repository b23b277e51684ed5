/*
 * Checks the menu of the start scene: its panel entries, the keywords of links, the cinema's need
 * for wifi, the mute button, the exit dialog and the swipes that move Kiro. Most tests leave
 * StartScene and come back. The menu belongs to the scene and is looked up anew after each
 * opening, while the volume and Kiro's place have to outlast it. XOnReturn does the coming back
 * for the panel entries and tells where he stands afterwards.
 */
#include "app/navigation/main_menu.h"

#include "app/navigation/holodeck_utils.h"
#include "support/app_test.h"
#include "support/gate.h"

namespace kiro {
namespace {

using testing::SizeIs;

class MainMenuTest : public AppTest {
protected:
    /// Presses the back key until the world is there, and returns where Kiro stands.
    float XOnReturn() {
        // The scene is checked before each press, because one press too many would open the exit
        // dialog in StartScene. After four presses the loop gives up, and the wait for the button
        // below fails the test.
        for (int presses = 0; driver->Scene() != "StartScene" && presses < 4; ++presses)
            Play("wait 0.3\n back\n wait 1");
        driver->UntilTarget("ToggleShowNavigation", 1);
        return Stage::Get().FindWithTag("Player")->Position().x;
    }
};

TEST_F(MainMenuTest, EveryEntryOfThePanelLeadsToItsSceneAndBack) {
    // The x belongs to the place in the world that the entry stands for, not to where Kiro was
    // when the panel was opened.
    const struct {
        const char *entry, *scene;
        float returnX;
    } entries[]{
        {"OpenGames", "GameSelectScene", 142},
        {"OpenPhotoGame", "PhotoGameScene", 165},
        {"OpenMediathek", "MediathekSelectScene", 112},
        {"OpenThemen", "HolodeckScene", -12},
        {"OpenFilme", "Mediathek", 112},
        {"OpenAudio", "AudioMediathek", 114},
        {"OpenAktuelles", "AktuellesScene", 0},
        {"OpenMailScene", "MailScene", 123},
        {"OpenHelp", "HelpScene", 123},
        {"OpenZeitmaschine", "KiroZeitmaschine", 0},
        {"OpenAktuelleSendung", "MediathekSelectScene", 0},
    };
    // The app keeps running through the whole table, so each entry starts from the place where the
    // one before put him.
    Start("StartScene");
    for (const auto& [entry, scene, returnX] : entries) {
        SCOPED_TRACE(entry);
        driver->Tap("ToggleShowNavigation");
        driver->TapWhenThere(entry);
        driver->UntilScene(scene, 0.6f);
        EXPECT_NEAR(XOnReturn(), returnX, 0.01f);
    }

    // These two lie behind the number gate, and the scene must have changed by the time PassGate
    // returns. XOnReturn is called only for the way back; its result is not compared.
    for (const auto& [entry, scene] :
         {std::pair{"OpenSettings", "SettingsScene"}, {"OpenInfos", "InfoScene"}}) {
        driver->Tap("ToggleShowNavigation");
        driver->TapWhenThere(entry);
        PassGate(*driver);
        EXPECT_EQ(driver->Scene(), scene);
        XOnReturn();
    }
}

TEST_F(MainMenuTest, EveryLinkKeywordLeadsToItsScene) {
    // The last two rows lead nowhere: "Themen" differs from a known keyword by its capital letter,
    // and "filme" is no keyword at all.
    const std::pair<const char*, const char*> links[]{
        {"roehrenspiel", "PipeGameLevelSelectScene"},
        {"wakeboardspiel", "WakeboardSelectScene"},
        {"fehlersuchespiel", "SpotTheDifferenceSelect"},
        {"roboterspiel", "DizoZodoSplashScreen"},
        {"123spiel", "123GameSelectScene"},
        {"asteroidenspiel", "SensoGameScene"},
        {"aktuellesendung", "AktuelleSendungScene"},
        {"trovellen", "Mediathek"},
        {"sendungsmixer", "Zufallssendung"},
        {"aktuellesendunghoeren", "AudioMediathek"},
        {"hoergeschichten", "AudioMediathek"},
        {"einschlafpodcast", "AudioMediathek"},
        {"kirozoom", "AudioMediathek"},
        {"aktuelles", "AktuellesScene"},
        {"fotoapparat", "PhotoGameScene"},
        {"schreibderkiro", "MailScene"},
        {"themen", "HolodeckScene"},
        {"Themen", "StartScene"},
        {"filme", "StartScene"},
    };
    Start("StartScene");
    for (const auto& [keyword, scene] : links) {
        // Opened afresh for each keyword, so that a link without effect can't pass by staying in
        // the scene of the one before.
        app->Engine().Open("StartScene");
        The<MainMenu>().OpenInAppLink(keyword);
        // A fixed wait, since StartScene is also the right answer for links that do nothing, and
        // waiting for it would end at once.
        driver->Wait(1.1f);
        EXPECT_EQ(driver->Scene(), scene) << keyword;
        const std::string direct = HolodeckUtils::SceneNameForAppLink(keyword);
        // The lookup may know no scene for a keyword, but a name that it does give must be in the
        // catalogue.
        EXPECT_TRUE(direct.empty() || Stage::Get().Catalogue().Find(direct)) << keyword;
    }
}

TEST_F(MainMenuTest, TheCinemaOpensOnlyOnWifi) {
    Start("StartScene");
    Play("network mobile");
    The<MainMenu>().Open360Video();
    // A second has passed without the scene changing; only then does wifi come, and the same call
    // succeeds.
    Play("wait 1\n until scene StartScene 0\n network wifi");
    The<MainMenu>().Open360Video();
    Play("until scene KiroKinoGate 1");
}

TEST_F(MainMenuTest, MuteHoldsAndTheBackKeyAsksBeforeQuitting) {
    Start("StartScene");
    driver->Tap("ToggleAudio");
    EXPECT_EQ(Audio::Get().listenerVolume, 0);
    app->Engine().Open("StartScene");
    // The reopened scene has to know of the mute. If its button started from sound on, this tap
    // would mute again and leave the volume at 0.
    driver->Tap("ToggleAudio");
    EXPECT_EQ(Audio::Get().listenerVolume, 1);
    driver->UntilIdle();
    // Of the two taps, only the one that muted matches this pattern.
    EXPECT_THAT(Host().Requests("*Sound*aus*"), SizeIs(1));

    // The first press opens the dialog and the toggle closes it, so the press after that has to
    // open it again.
    Play("back\n wait 0.3\n tap ToggleExitDialog\n wait 0.3");
    EXPECT_FALSE(driver->Has("ExitApplication"));
    Play("back\n tap ExitApplication");
    EXPECT_TRUE(Stage::Get().QuitRequested());
}

TEST_F(MainMenuTest, NoSwipeOverThePanelOrADialogReachesKiro) {
    Start("StartScene", [] { ReturnPosition::ReturnTo(40); });
    driver->UntilTarget("ToggleShowNavigation");
    const Object& kiro = *Stage::Get().FindWithTag("Player");
    // A copy, as the reference above follows him when he moves.
    const Vec3 before = kiro.Position();

    Play("tap ToggleShowNavigation\n until target OpenFilme\n drag 200 400 900 400 0.3 1\n wait 1");
    Play("drag 1000 650 300 650 0.3 1\n wait 1\n tap ToggleShowNavigation\n wait 0.5");
    Play("back\n until target ToggleExitDialog\n drag 200 600 1100 600 0.3 1\n wait 1");
    EXPECT_EQ(kiro.Position(), before);
    // The stored return position follows him as he walks, as the end of this test shows, so it
    // must not have moved either.
    EXPECT_EQ(*ReturnPosition::InitPos, before);

    // Once the dialog is closed, the same swipe walks him.
    Play("tap ToggleExitDialog\n wait 0.5\n drag 200 600 1100 600 0.3 1\n wait 0.5");
    EXPECT_GT(kiro.Position().x, before.x + 2);
    EXPECT_EQ(*ReturnPosition::InitPos, kiro.Position());
}

}  // namespace
}  // namespace kiro
