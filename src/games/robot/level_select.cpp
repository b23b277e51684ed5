/*
 * Shows the pages of levels, moves between them by swipes and starts the level that is pressed. A
 * press stores where the content rests, and the release either sends it back there or on to a
 * neighbouring page. `slideNumber` is the page that counts, even while a scroll towards it is
 * still running. The components for the buttons read the saved crystals once, when they start.
 */
#include "games/robot/level_select.h"

#include "app/frame/menu_sound_manager.h"
#include "app/services/tween.h"
#include "app/widgets/nudge.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "games/pipe/pipe_game_sound_manager.h"
#include "games/robot/coin_manager.h"
#include "games/robot/level.h"
#include "games/robot/screens.h"

namespace kiro::robot {

using namespace engine;

namespace {

constexpr const char* CHAPTER = "Startseite";
constexpr float SCROLL_SECONDS = 0.4f;
constexpr int THRESHOLDS_PER_SCREEN = 20;

/// The content's x when the screen opens on a page.
constexpr float OPENING_X[]{0, -1572, -3162};

}  // namespace

void DizoZodoLevelSelectMenu::StartScreen() {
    DefaultMenu::StartScreen();
    // A twentieth of the screen's width: on 2000 pixels a finger has to travel more than 100 to
    // turn the page.
    scrollTreshhold = Screen::Get().Width() / THRESHOLDS_PER_SCREEN;
    ContentBugFix->localPosition = {};
    // Turns the build index back into a level number, so 30 becomes level 3. The page must be one
    // of the entries of OPENING_X.
    slideNumber = PageOf(*LastPlayedLevel - DizoZodoSettings::PreFirstLevelIndex);
    scrollRectTransform->localPosition.x = OPENING_X[slideNumber];
    dots->Generate(maxSlideNumber + 1);
    dots->Highlight(slideNumber);
    StartRoutine(FadeBlende(Blende, true));
    TRACKING.Page(CHAPTER);
}

void DizoZodoLevelSelectMenu::OnFrame() {
    DefaultMenu::OnFrame();
    const Input& input = Input::Get();
    if (input.PointerDown()) {
        scrollStart = input.Pointer();
        // A tap while the pages still move must not leave them halfway.
        scrollRectTransformStartPos =
            scrolling.Running() ? slideNumber * -PAGE_WIDTH : scrollRectTransform->localPosition.x;
        pointerWentDown = true;
    } else if (input.PointerUp() && std::exchange(pointerWentDown, false)) {
        FinishSwipe(input.Pointer().x - scrollStart.x);
    }
}

void DizoZodoLevelSelectMenu::FinishSwipe(float dx) {
    if (std::abs(dx) <= scrollTreshhold) return ScrollTo(scrollRectTransformStartPos);
    TRACKING.Action(CHAPTER, "Scrollen");
    // Dragging left goes on to the next page. On page 2 of 0 to 2 that gives 3, which is clamped
    // to 2, and the next line returns because the page stays the same.
    const int page = std::clamp(slideNumber + (dx > 0 ? -1 : 1), 0, maxSlideNumber);
    if (page == std::exchange(slideNumber, page)) return;
    dots->Highlight(slideNumber);
    pipe::PipeGameSoundManager::Get().Play(pipe::Sound::Wischen);
    ScrollTo(slideNumber * -PAGE_WIDTH);
}

void DizoZodoLevelSelectMenu::ScrollTo(float x) {
    // A scroll still running would go on moving the content against the new one.
    scrolling.Stop();
    scrolling = StartRoutine(Scroll(x));
}

Routine DizoZodoLevelSelectMenu::Scroll(float target) {
    // Dragging and leftover speed would fight the animation, so both are off until it is done. If
    // it is stopped halfway, the scroll that `ScrollTo` starts next turns dragging on again at its
    // end.
    scrollRect->horizontal = false;
    scrollRect->velocity = {};
    auto move = TransformAnimations::Move(scrollRectTransform, Vec2{scrollRectTransform->localPosition.x, 0},
                                          Vec2{target, 0}, Ease::IN_OUT, SCROLL_SECONDS);
    co_await move;
    scrollRect->horizontal = true;
}

void DizoZodoLevelSelectMenu::PlayLevel(const std::string& LevelName) {
    TRACKING.Action(CHAPTER, "Starte Level " + LevelName);
    MenuSoundManager::PlayButtonPressed();
    StartRoutine(FadeBlende(Blende, false));
    StartRoutine(SceneAnimations::LoadSceneDelayed(LevelName, LOAD_DELAY));
}

void DizoZodoLevelButton::OnStart() {
    // Counts how many are saved, not which: with the second and third of three saved, the first
    // two pictures light up. Both picture lists need at least as many entries as `coinIDs`.
    const auto found = std::ranges::count_if(coinIDs, CoinManager::IsSaved);
    for (int i = 0; i < std::ssize(coinIDs); ++i) {
        coinImageBGs.at(i)->SetActive(true);
        coinImages.at(i)->SetActive(i < found);
    }
}

void DizoZodoLockedLevel::OnStart() {
    const int coinsCollected = CoinManager::SavedCount();
    btn->interactable = coinsCollected >= coinsNeeded;
    lockedPanel->SetActive(!btn->interactable);
    collectedCoinsLabel->text = fmt::format("{} / {}", coinsCollected, coinsNeeded);
}

void DizoZodoLockedLevel::Refuse() {
    kiro::Refuse(btn->Owner());
}

}  // namespace kiro::robot
