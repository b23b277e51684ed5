#pragma once

#include "app/frame/default_menu.h"
#include "app/navigation/scene_names.h"
#include "app/widgets/page_dots.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "games/robot/level.h"

namespace kiro::robot {

/// Build indices; level n has `PreFirstLevelIndex` + n.
struct DizoZodoSettings {
    static constexpr int LevelSelectIndex = 52;
    static constexpr int PreFirstLevelIndex = 27;

    static constexpr int LevelIndex(int number) { return PreFirstLevelIndex + number; }
};

// The next level after the last one is the level select, and each level keeps an index of its own.
static_assert(
    DizoZodoSettings::LevelIndex(LEVELS) + 1 == DizoZodoSettings::LevelSelectIndex,
    "the levels must fill the build indices from PreFirstLevelIndex + 1 to just below LevelSelectIndex, so "
    "that the last level's next one is the level select");

/// Three swiped pages of levels. It opens on the page of the level that was entered last.
class DizoZodoLevelSelectMenu : public DefaultMenu {
public:
    static constexpr float PAGE_WIDTH = 1580;

    /// A build index.
    static inline engine::Lasting<int> LastPlayedLevel;

    engine::Ref<engine::Object> ContentBugFix;
    engine::Ref<engine::CanvasGroup> Blende;
    /// The content that holds the pages.
    engine::Ref<engine::Object> scrollRectTransform;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<PageDots> dots;
    int maxSlideNumber = 2;

    void PlayLevel(const std::string& LevelName);

private:
    void StartScreen() override;
    void OnFrame() override;
    void FinishSwipe(float dx);
    void ScrollTo(float x);
    engine::Routine Scroll(float target);

    engine::Vec2 scrollStart;
    /// In pixels.
    float scrollTreshhold = 0;
    float scrollRectTransformStartPos = 0;
    int slideNumber = 0;
    /// False for a finger that is left over from the scene before.
    bool pointerWentDown = false;
    engine::RoutineHandle scrolling;
};

/// Shows on a level's button how many of its crystals are saved.
class DizoZodoLevelButton : public engine::Component {
public:
    std::vector<int> coinIDs;
    /// The found crystals, and their places.
    std::vector<engine::Ref<engine::Object>> coinImages, coinImageBGs;

private:
    void OnStart() override;
};

/// Locks a level's button until enough crystals of the whole game are saved. A press on the lock shakes the
/// button.
class DizoZodoLockedLevel : public engine::Component {
public:
    int coinsNeeded = 0;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Object> lockedPanel;
    engine::Ref<engine::Label> collectedCoinsLabel;

    void Refuse();

private:
    void OnStart() override;
};

}  // namespace kiro::robot
