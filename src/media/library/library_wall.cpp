/*
 * Places pooled tiles on slides and handles the wall's entry, its exit and a failed load. The
 * preloader is looked up at each use, and its steps are skipped when there is none.
 */
#include "media/library/library_wall.h"

#include "media/library/mt_sound_manager.h"

namespace kiro::media {

void LibraryWall::Exit() {
    for (MediaTile* tile : slidesHolder->FindAllBelow<MediaTile>()) {
        if (tile->IsActive()) tile->RunMoveOutAnimation();
    }
}

Vec2 LibraryWall::GridPlace(int n, float topRow, float rowDistance) {
    // Columns are counted from the middle one: n = 5 gives row 1 and column 2, so x = 6 * (2 - 1)
    // = 6 and y lies one `rowDistance` below `topRow`.
    const auto [row, column] = std::div(n, COLUMNS);
    return {COLUMN_DISTANCE * (column - COLUMNS / 2), topRow - rowDistance * row};
}

Object* LibraryWall::PlaceTile(int slide, Vec2 place, int pool) {
    Object* tile = TakeTile(slide, pool);
    if (!tile) return nullptr;
    // Slides are 18 units apart, so a tile at x = -6 on slide 2 stands at 30.
    tile->localPosition = {SLIDE_DISTANCE * slide + place.x, place.y, 0};
    tile->SetAngle(0).SetScale(1 / ART_PER_WORLD_UNIT);
    MakeTileInteractable(*tile, true);
    return tile;
}

Routine LibraryWall::IntroAnimationDelayed() {
    co_await Seconds{0.5f};
    MTSoundManager::Get().PlayRunterfallenSound();
    slidesHolderAnim->SetTrigger("MoveIn");
}

void LibraryWall::OpenCurtain() {
    if (const auto preloader = Preloader::Find()) preloader->FadeOutBlende(Preloader::BLEND);
}

void LibraryWall::ShowFailure(const std::string& error, Action tryAgain) {
    if (const auto preloader = Preloader::Find()) preloader->ShowNoInternet(error, std::move(tryAgain));
    // Stays off until `ListArrived` switches it on again.
    FilterButton->interactable = false;
    OpenCurtain();
}

void LibraryWall::MakeTileInteractable(Object& tile, bool interactable) {
    // The heart too: a neighbour's peeps into view, with nothing to say whose it is.
    for (Button* button : tile.FindAllBelow<Button>()) button->interactable = interactable;
}

void LibraryPager::OnSwiped() {
    MTSoundManager::Get().PlayWischenSound();
    WallPager::OnSwiped();
}

}  // namespace kiro::media
