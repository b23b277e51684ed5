/*
 * Drives the level select by touch and checks which signs are open, how a locked one answers a
 * tap, how typed digits replace the progress and how swipes turn the pages. OpenLevels() waits for
 * the scene and reads the signs of the visible page, while Enter() types a number on the info
 * screen and comes back. Progress carries over between the steps of a test, so each check builds
 * on the ones before it.
 */
#include "app/frame/menu_sound_manager.h"
#include "games/pipe/data/pipe_game_save.h"
#include "games/pipe/menus/level_ui.h"
#include "games/pipe/menus/pipe_game_info_menu.h"
#include "games/pipe/pipe_test.h"

namespace kiro::pipe {
namespace {

using testing::ElementsAre;

class PipeLevelSelect : public PipeTest {
protected:
    /// The numbers of the open signs in view.
    std::vector<std::string> OpenLevels() {
        driver->UntilScene("PipeGameLevelSelectScene");
        driver->Wait(2.1f);
        std::vector<std::string> open;
        for (const LevelUI* sign : Stage::Get().Scene().FindAllBelow<LevelUI>()) {
            // The search also finds signs on other pages, so a sign counts only within 500 units
            // of the centre.
            const bool inView = std::abs(sign->Owner().Position().x) < 500;
            if (sign->IsActive() && inView && !sign->LockedImage->Active())
                open.push_back(sign->NumberUnlocked->text);
        }
        // Numbers are padded to three digits, so sorting them as text also sorts them by value.
        std::ranges::sort(open);
        return open;
    }

    void Enter(const std::string& digits) {
        Play(
            "until target ShowInfo\ntap ShowInfo\nuntil target TriggerKeyboard\ntap TriggerKeyboard\nwait "
            "0.5");
        for (char digit : digits) driver->Tap(fmt::format("TypeDigit:{}", digit));
        Play("tap AcceptProgress\ntap Back");
    }
};

TEST_F(PipeLevelSelect, AWinOpensTheNextLevelAlsoAfterARestart) {
    Start("PipeGameLevelSelectScene");
    EXPECT_THAT(OpenLevels(), ElementsAre("001"));
    // The index counts from 0, so this is the second sign, still locked while only 001 is open.
    driver->Tap("StartLevel", 1);
    EXPECT_EQ(driver->Scene(), "PipeGameLevelSelectScene");
    // The locked sign shakes, and the soft "no" sounds.
    driver->Frames(4);
    const auto signs = Stage::Get().Scene().FindAllBelow<LevelUI>();
    const auto shaking = std::ranges::count_if(
        signs, [](const LevelUI* sign) { return sign->PlayButton->Owner().Angle() != 0; });
    EXPECT_EQ(shaking, 1);
    EXPECT_TRUE(MenuSoundManager::Get().player->IsPlaying());
    driver->Tap("StartLevel", 0);
    Solve();

    Start("PipeGameLevelSelectScene");
    EXPECT_THAT(OpenLevels(), ElementsAre("001", "002"));
    // The solved one wears its star; the one to play next does not.
    std::vector<std::string> solved;
    for (const LevelUI* sign : Stage::Get().Scene().FindAllBelow<LevelUI>()) {
        if (sign->IsActive() && sign->SolvedMark->Active()) solved.push_back(sign->NumberUnlocked->text);
    }
    EXPECT_THAT(solved, ElementsAre("001"));
}

TEST_F(PipeLevelSelect, TheNumberPadReplacesTheProgress) {
    Start("PipeGameLevelSelectScene");
    driver->UntilText("Du warst schon weiter?");
    Enter("20");
    EXPECT_THAT(OpenLevels(), ElementsAre("019", "020"));
    EXPECT_FALSE(driver->Shows("Du warst schon weiter?"));

    // Only "12" is accepted, and it also takes progress back from 20. Zero, a number above the 108
    // levels and an empty entry are refused, so the signs stay as "12" left them.
    for (const char* digits : {"12", "0", "109", ""}) {
        const bool refused = std::string_view{digits} != "12";
        // Enter() would leave the screen at once, but the shake has to be seen between
        // AcceptProgress and Back.
        Play(
            "until target ShowInfo\ntap ShowInfo\nuntil target TriggerKeyboard\ntap TriggerKeyboard\nwait "
            "0.5");
        for (char digit : std::string_view{digits}) driver->Tap(fmt::format("TypeDigit:{}", digit));
        driver->Tap("AcceptProgress");
        driver->Frames(4);
        EXPECT_EQ(The<PipeGameInfoMenu>().textfield->Owner().Parent()->Angle() != 0, refused) << digits;
        driver->Tap("Back");
        EXPECT_THAT(OpenLevels(), ElementsAre("010", "011", "012")) << digits;
    }
    // The 20 typed earlier leaves nothing behind: a smaller number replaces the progress instead
    // of adding to it.
    EXPECT_EQ(PipeGameSaveController::Load().GetFinishedLevels().size(), 12u);
}

TEST_F(PipeLevelSelect, ASwipeTurnsOnePageAndStartsNoLevel) {
    Start("PipeGameLevelSelectScene");
    Enter("18");
    EXPECT_EQ(OpenLevels().at(0), "010");
    for (int swipe = 0; swipe < 2; ++swipe) {
        // The first drag turns from the page of 010 to that of 001, and the second finds no page
        // before it. Had a drag started a level, there would be no signs to read and at(0) would
        // throw.
        driver->Drag({600, 380}, {900, 380}, 0.2f);
        EXPECT_EQ(OpenLevels().at(0), "001");
    }
}

}  // namespace
}  // namespace kiro::pipe
