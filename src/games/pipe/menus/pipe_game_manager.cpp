/*
 * Turns the level file's text into pages of signs. The pool is filled first; then the text is
 * parsed, the pages are counted, and signs and dots are built, with each step relying on the ones
 * before, until the blende opens on the finished screen. The input controller works out its first
 * page with the same static function as the manager, so both start on the same one.
 */
#include "games/pipe/menus/pipe_game_manager.h"

#include "games/pipe/menus/level_ui.h"
#include "games/pipe/pipe_game_sound_manager.h"

namespace kiro::pipe {
namespace {

constexpr int PER_ROW = 3;
constexpr int PER_PAGE = 9;
// Seven full pages of nine signs.
constexpr int POOL_SIZE = 63;
constexpr int MOST_DOTS = 50;

}  // namespace

int PipeGameManager::CalcSlideForLevel(int number) {
    // Levels count from 1 and pages from 0: level 9 is on page 0, level 10 on page 1.
    return number < 1 ? 0 : (number - 1) / PER_PAGE;
}

void PipeGameManager::OnStart() {
    GenerateObjectPool(levelUITemplate, POOL_SIZE);
    DownloadCallback(LevelFile());
}

void PipeGameManager::DownloadCallback(std::string_view levelText) {
    ParseOnce(levelText);
    CalcSlideCount();
    GenerateUI();
    GenerateIndexer(MOST_DOTS);
    UpdateSlides(CalcSlideForLevel(s_lastLevel));
    preloader->FadeOutBlende(Preloader::BLEND);
}

void PipeGameManager::CalcSlideCount() {
    // Rounds up so that a part-filled last page counts: 10 levels give (10 + 8) / 9 = 2 pages.
    m_slideCount = (static_cast<int>(allLevels->size()) + PER_PAGE - 1) / PER_PAGE;
}

void PipeGameManager::GenerateUI() {
    if (allLevels->empty()) return Log("No leveldata found");
    BuildSlides(CalcSlideForLevel(s_lastLevel));
    slidesHolderAnim->SetTrigger("MoveIn");
    PipeGameSoundManager::Get().Play(Sound::LevelSelectIntro);
}

void PipeGameManager::AddSlide(int slide) {
    for (int place = 0; place < PER_PAGE && slide * PER_PAGE + place < std::ssize(*allLevels); ++place) {
        Object* tile = TakeTile(slide);
        if (!tile) return;
        tile->Get<LevelUI>().InitWithData(allLevels->at(slide * PER_PAGE + place));
        // The -1 centres page 0 on x = 0. Place 5 on page 1 gets column 3 + 2 - 1 = 4, so x = 18 /
        // 3 * 4 = 24, and row 5 / 3 = 1.
        const int column = slide * PER_ROW + place % PER_ROW - 1;
        tile->localPosition = {PAGE_WIDTH / PER_ROW * static_cast<float>(column),
                               ROW_HEIGHTS[place / PER_ROW], 0};
    }
}

void PipeGameManager::MakeTileInteractable(Object& tile, bool interactable) {
    tile.Get<LevelUI>().SetInteractable(interactable);
}

void PipeGameInputController::OnStart() {
    JumpTo(PipeGameManager::CalcSlideForLevel(s_lastLevel));
    WallPager::OnStart();
}

void PipeGameInputController::OnSwiped() {
    WallPager::OnSwiped();
    PipeGameSoundManager::Get().Play(Sound::Wischen);
}

void PipeGameInputController::OnSettled() {
    WallPager::OnSettled();
    for (LevelUI* tile : holder->FindAllBelow<LevelUI>()) {
        if (tile->IsActive()) tile->RunSwingAnimation();
    }
}

}  // namespace kiro::pipe
