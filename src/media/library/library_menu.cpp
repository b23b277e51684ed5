/*
 * Runs the favourites view as a temporary replacement of the filter. Each switch writes a choice
 * to the filter state, starts a reload and lets the present tiles fall out.
 */
#include "media/library/library_menu.h"

#include "analytics/webtrekk_manager.h"
#include "app/services/tween.h"

namespace kiro::media {

void LibraryMenu::StartScreen() {
    DefaultMenu::StartScreen();
    // The flag tested here is the one from before this start; the next lines set it from the
    // filter state.
    UpdateLieblingsfilmeBtn();
    lieblingsIsAn = HasFavourites() && state.Type() == FilterState::FAVOURITES;
    MachLieblingAn->SetActive(!lieblingsIsAn);
    MachLieblingAus->SetActive(lieblingsIsAn);
}

void LibraryMenu::UpdateLieblingsfilmeBtn() {
    SetUsable(*lieblingsCanvasGroup, HasFavourites() || lieblingsIsAn);
}

void LibraryMenu::SetUsable(CanvasGroup& button, bool usable) {
    button.alpha = usable ? 1 : 0.5f;
    button.SetTouchable(usable);
}

void LibraryMenu::ToggleLieblingsfilme() {
    TrackFavouritesToggle();
    ToggleView(lieblingsIsAn, FilterState::FAVOURITES);
}

void LibraryMenu::ToggleView(bool& isOn, int type) {
    PlayButtonSound();
    isOn = !isOn;
    const FilterState::Choice next = isOn ? FilterState::Choice{.type = type} : lastFilter;
    // Must happen before the setters below overwrite the state. With category 4 chosen, switching
    // on stores it and shows the bare type; switching off puts category 4 back.
    if (isOn) lastFilter = state.Chosen();
    state.SetFilterType(next.type);
    state.SetFilterCategory(next.category);
    state.SetFilterCharacter(next.character);
    Reload(0);
    manager->Exit();
}

void LibraryMenu::MyBack() {
    state.ClearChoice();
    WebtrekkManager::Get().CompletePianoAnalyticsNavigationPixel(chapter, "", "", "Zurück");
    Back();
}

Routine LibraryMenu::ReloadWithDelay(float delay) {
    return SceneAnimations::LoadSceneDelayed(delay);
}

}  // namespace kiro::media
