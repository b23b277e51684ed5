#pragma once

#include "app/frame/preloader.h"
#include "app/widgets/paged_wall.h"
#include "engine/animation/animator.h"
#include "games/pipe/data/level_store.h"

namespace kiro::pipe {

/// Builds the level select: pages of nine signs around the last-played level.
class PipeGameManager : public PagedWall, public LevelStore {
public:
    // In the space of the slides' holder.
    static constexpr float PAGE_WIDTH = 18;
    static constexpr std::array ROW_HEIGHTS = {6.f, 1.5f, -3.f};

    Template levelUITemplate;
    Ref<Animator> slidesHolderAnim;
    Ref<Preloader> preloader;

    static int CalcSlideForLevel(int number);

private:
    void OnWake() override { RecallLastLevel(); }
    void OnStart() override;
    void AddSlide(int slide) override;
    void MakeTileInteractable(Object& tile, bool interactable) override;

    void DownloadCallback(std::string_view levelText);
    void CalcSlideCount();
    void GenerateUI();
};

/// The level select's swipes. It starts on the page of the last-played level.
class PipeGameInputController : public WallPager, public LevelStore {
private:
    void OnStart() override;
    void OnSwiped() override;
    void OnSettled() override;
};

}  // namespace kiro::pipe
