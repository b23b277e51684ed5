#include "app/services/parent_switches.h"
#include "engine/net/network.h"
#include "world/character/kiro_input_controller.h"
#include "world/entries/pipe_game_entry.h"
#include "world/entries/schatz_kiste.h"
#include "world/home_world_test.h"

namespace kiro::world {
namespace {

struct Entry {
    const char* target;
    const char* scene;
    float returnX;
    ReturnPosition::Level level = ReturnPosition::Level::SURFACE;
};

void PrintTo(const Entry& entry, std::ostream* out) {
    *out << entry.target;
}

class EveryEntry : public HomeWorldTest, public testing::WithParamInterface<Entry> {};

TEST_P(EveryEntry, OpensItsSectionAndKiroReturnsBesideIt) {
    // Long enough for the aeroplane to come round.
    constexpr float PATIENCE = 40;
    const Entry& entry = GetParam();
    Visit(entry.returnX - 0.6f, entry.level);
    driver->UntilTarget(entry.target, PATIENCE);
    driver->Tap(entry.target);
    driver->UntilScene(entry.scene);
    for (int step = 0; step < 3 && driver->Scene() != "StartScene"; ++step) {
        const std::string left = driver->Scene();
        driver->TapWhenThere("Back");
        driver->Until("Back has left " + left, [&] { return driver->Scene() != left; });
        // A game that was opened from the world passes through its hub.
        driver->Frames(2);
    }
    ASSERT_EQ(driver->Scene(), "StartScene");
    driver->UntilTarget(entry.target, PATIENCE);
    EXPECT_EQ(Player().Position().x, entry.returnX);
    EXPECT_EQ(Player().Position().y,
              entry.level == Level::SURFACE ? ReturnPosition::TOP_BASELINE : ReturnPosition::BOTTOM_BASELINE);
}

INSTANTIATE_TEST_SUITE_P(World, EveryEntry,
                         testing::ValuesIn(std::vector<Entry>{
                             {"OpenHolodeck", "HolodeckScene", -12},
                             {"ZeitmaschineWorldObject", "KiroZeitmaschine", 0},
                             {"OpenAktuelleSendungScene", "AktuelleSendungScene", 0},
                             {"Kino", "KiroKinoGate", 0},
                             {"OpenAktuelles", "AktuellesScene", 0},
                             {"OpenBaum", "AktuellesScene", 10.5f},
                             {"OpenSensoGame", "SensoGameScene", 20},
                             {"OpenZaun", "AktuellesScene", 85.5f},
                             {"Ring", "Mediathek", 112},
                             {"OpenAudio", "AudioMediathek", 114},
                             {"OpenDizozodoGame", "DizoZodoSplashScreen", 116},
                             {"OpenMailScene", "MailScene", 123},
                             {"SchatzKiste", "GameSelectScene", 142, ReturnPosition::Level::UNDER_WATER},
                             {"OpenPhotoGame", "PhotoGameScene", 165},
                             {"PipeGameEntry", "PipeGameLevelSelectScene", 180,
                              ReturnPosition::Level::UNDER_GROUND},
                             {"OpenFlugzeug", "AktuellesScene", 214},
                             {"Game123Entry", "123GameSelectScene", 227},
                         }));

using Entries = HomeWorldTest;

TEST_F(Entries, EachSignpostLeadsToTheNext) {
    Visit(14);
    for (const auto& [board, x] : {std::pair{"WegweiserHaltestelle", 85.5f},
                                   {"WegweiserStrand", 165},
                                   {"WegweiserLeuchtturm", 181},
                                   {"WegweiserHuette", 14}}) {
        driver->TapWhenThere(board);
        driver->Wait(1);
        EXPECT_EQ(Player().Position().x, x);
    }
}

TEST_F(Entries, ADragThatBeginsOnAnEntryOnlyWalks) {
    for (const auto& [entry, x] :
         {std::pair{"OpenAktuelleSendungScene", 0.f}, {"WeltallEntry", 85.5f}, {"Game123Entry", 227.f}}) {
        SCOPED_TRACE(entry);
        Visit(x);
        const Vec2 start = driver->Find(entry).centre;
        driver->Drag(start, start + Vec2{-80, 0}, 0.1f, 0.2f);
        driver->Wait(1);
        EXPECT_LT(Player().Position().x, x);
        // Nothing has been set off either.
        driver->Wait(9);
        EXPECT_EQ(driver->Scene(), "StartScene");
        EXPECT_TRUE(The<KiroInputController>().IsFree());
    }
}

TEST_F(Entries, TheCinemaFollowsTheNetworkAndTheTimeMachineOnlyLooksOnce) {
    Start("StartScene", [] { Network::Get().Set(Reachability::MOBILE); });
    Visit(0);
    Play("tap Kino\nuntil text \"Das Kino\"\nwait 3.6");
    EXPECT_FALSE(driver->Shows("Das Kino"));
    Play("network wifi\nwait 2.1\ntap ZeitmaschineWorldObject\nuntil text \"Die Zeitmaschine\"");
    Play("tap Kino\nuntil scene KiroKinoGate\nnetwork mobile");

    WIFI_ONLY.Toggle();
    Visit(0);
    Play("tap ZeitmaschineWorldObject\nuntil scene KiroZeitmaschine");
}

TEST_F(Entries, ThePipeAndTheChestStayOpen) {
    Visit(180, Level::UNDER_GROUND);
    EXPECT_FALSE(The<PipeGameEntry>().emitter->Active());
    Play("tap PipeGameEntry\nwait 1\ntap PipeGameEntry\nwait 1");
    EXPECT_EQ(driver->Scene(), "StartScene");
    driver->UntilScene("PipeGameLevelSelectScene");

    Visit(142, Level::UNDER_WATER);
    EXPECT_FALSE(The<SchatzKiste>().srShine->Enabled());
    Play("tap SchatzKiste\nuntil scene GameSelectScene");

    Visit(180, Level::UNDER_GROUND);
    EXPECT_EQ(The<SchatzKiste>().sr->sprite, The<SchatzKiste>().openSprite);
    EXPECT_TRUE(The<PipeGameEntry>().emitter->Active());
    Play("tap PipeGameEntry\nuntil scene PipeGameLevelSelectScene 1");
}

}  // namespace
}  // namespace kiro::world
