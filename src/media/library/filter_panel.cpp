/*
 * Keeps the buttons of a filter panel in step with the filter state. A click writes the choice to
 * the state first; marks, reports and enabled buttons then follow from what the state reads back,
 * because it may turn a choice into none. Category and letter share one path through `Choose` and
 * exclude each other. The button maps must be filled before `Init` or `ShowFilter` runs, and the
 * look-ups with `at` throw for a value without a button.
 */
#include "media/library/filter_panel.h"

#include "analytics/webtrekk_manager.h"
#include "app/frame/menu_sound_manager.h"
#include "app/services/tween.h"
#include "app/widgets/kit.h"
#include "media/library/mt_sound_manager.h"

namespace kiro::media {
namespace {

constexpr float BLEND_SECONDS = 0.25f;
constexpr float PAGE_SECONDS = 0.5f;

Label& LabelOf(const Button& button) {
    return *Ref<Label>(button.Owner().FindBelow<Label>());
}

/// Sets a page that many widths to the right. By its anchors, so that it stays out of sight when the window
/// grows.
void Shift(Object& page, float widths) {
    // 0 fills the parent, 1 gives anchors from 1 to 2, one whole width to the right, and -1 gives
    // -1 to 0, just off the left edge.
    page.anchors = {{widths, 0}, {widths + 1, 1}};
}

}  // namespace

void FilterPanel::OnStart() {
    Filter->SetShown(false);
    Shift(*CategoriesTransform, page == Page::CATEGORIES ? 0 : 1);
    Shift(*ABCTransform, page == Page::LETTERS ? 0 : 1);
    EnablePageButtons();
}

// Marks are set only for what is chosen, so this counts on buttons that still have their unmarked
// look.
void FilterPanel::Init() {
    // A view of the wall may have a type for which there is no button.
    if (TypeButtons.contains(state.Type())) {
        HighlightTypeBtn(state.Type(), true);
        UpdateButtons();
    }
    if (state.Category() > 0) {
        Highlight(CategoryButtons, state.Category(), true);
        ShowCategoriesButtons();
    }
    if (state.Character() > 0) {
        Highlight(CharacterButtons, state.Character(), true);
        ShowABCButtons();
    }
}

void FilterPanel::ShowFilter() {
    MenuSoundManager::PlayButtonPressed();
    UpdateButtons();
    Blend(true);
}

void FilterPanel::HideFilter() {
    Blend(false);
}

// Touches are switched and `shown` is raised at once, not when the fade ends. The fade starts from
// the present alpha, so a panel closed at 0.4 goes from 0.4 to 0 without a jump.
void FilterPanel::Blend(bool show) {
    Filter->SetTouchable(show);
    blend.Stop();
    blend = StartRoutine(CanvasGroupAnimations::Fade(Filter, Filter->alpha, show ? 1 : 0, BLEND_SECONDS));
    animator->SetTrigger(show ? "Show" : "Hide");
    shown(show);
}

void FilterPanel::PlayBingSound() {
    MTSoundManager::Get().PlayBing();
}

void FilterPanel::TurnTo(Page next) {
    page = next;
    // Reads `page`, so it has to come after the assignment.
    EnablePageButtons();
    // In both pairs x is the place of the categories and y that of the letters. Turning from
    // categories to letters goes from {0, 1} to {-1, 0}, and at t = 0.5 the pages stand at -0.5
    // and 0.5. Starting from the actual anchors lets a new turn take over from one that is still
    // running.
    const Vec2 from{CategoriesTransform->anchors.min.x, ABCTransform->anchors.min.x};
    const Vec2 to = page == Page::CATEGORIES ? Vec2{0, 1} : Vec2{-1, 0};
    pageMove.Stop();
    pageMove = StartRoutine(Tween(PAGE_SECONDS, Ease::IN_OUT, [=, this](float t) {
        Shift(*CategoriesTransform, Lerp(from, to, t).x);
        Shift(*ABCTransform, Lerp(from, to, t).y);
    }));
}

void FilterPanel::EnablePageButtons() {
    ShowCategoriesBtn->interactable = page == Page::LETTERS;
    ShowABCBtn->interactable = page == Page::CATEGORIES;
    for (const auto& tab : {ShowCategoriesBtn, ShowABCBtn})
        SetTone(*tab, tab->interactable ? tone::PAPER : tone::SUN);
}

void FilterPanel::ChooseType(int type) {
    // The old mark must go before the setter runs, since the state then no longer knows the old
    // type.
    HighlightTypeBtn(state.Type(), false);
    state.SetFilterType(type);
    HighlightTypeBtn(state.Type(), true);
    WebtrekkManager::Get().TrackMediathekFilterType(LabelOf(*TypeButtons.at(state.Type())).text);
    UpdateCategoryButtons(state.Type());
    UpdateCharacterButtons(state.Type());
}

void FilterPanel::SetCategoryFilter(int category) {
    Choose({CategoryButtons, &FilterState::Category, &FilterState::SetFilterCategory,
            &WebtrekkManager::TrackMediathekFilterCategory},
           category);
    // Runs even if the click only switched the category off, so no letter is left chosen either
    // way.
    ClearCharacter();
}

void FilterPanel::SetCharacterFilter(int character) {
    Choose({CharacterButtons, &FilterState::Character, &FilterState::SetFilterCharacter,
            &WebtrekkManager::TrackMediathekFilterCharacter},
           character);
    ClearCategory();
}

// With 3 chosen, a click on 5 unmarks 3, then marks and reports 5. A second click on 5 unmarks it,
// the state falls back to no choice, and nothing is reported.
void FilterPanel::Choose(const Row& row, int value) {
    MenuSoundManager::PlayButtonPressed();
    Highlight(row.buttons, (state.*row.chosen)(), false);
    (state.*row.choose)(value);
    if ((state.*row.chosen)() > 0) {
        Highlight(row.buttons, value, true);
        (WebtrekkManager::Get().*row.track)(LabelOf(*row.buttons.at(value)).text);
    }
}

void FilterPanel::ClearCategory() {
    Highlight(CategoryButtons, state.Category(), false);
    state.SetFilterCategory(FilterState::NO_CATEGORY);
}

void FilterPanel::ClearCharacter() {
    Highlight(CharacterButtons, state.Character(), false);
    state.SetFilterCharacter(FilterState::NO_CHARACTER);
}

// The type is read anew for each row, because the first call may change it.
void FilterPanel::UpdateButtons() {
    UpdateTypeButtons(state.Type());
    UpdateCategoryButtons(state.Type());
    UpdateCharacterButtons(state.Type());
}

void FilterPanel::UpdateTypeButtons(int type) {
    const bool available = state.FavFilmsFilterAvailable();
    TypeButtons.at(FilterState::FAVOURITES)->interactable = available;
    // Without favourites their view cannot stay chosen, so the filter falls back to all types.
    if (!available && type == FilterState::FAVOURITES) SetTypeFilter(FilterState::ALL_TYPES);
}

void FilterPanel::UpdateCategoryButtons(int type) {
    for (const auto& [category, button] : CategoryButtons)
        button->interactable = state.IsValidFilter(type, category);
}

void FilterPanel::UpdateCharacterButtons(int type) {
    for (const auto& [letter, button] : CharacterButtons)
        button->interactable = state.IsValidCharacterFilter(type, letter);
}

void FilterPanel::Highlight(const Buttons& buttons, int value, bool on) const {
    // Lets callers pass the state's value unchecked, even when it stands for no choice.
    if (!buttons.contains(value)) return;
    const Button& button = *buttons.at(value);
    FaceOf(button).Get<Panel>().color = on ? SelectionColor : DefaultColor;
    LabelOf(button).color = on ? DefaultColor : DefaultTypeColor;
}

void FilterPanel::HighlightTypeBtn(int type, bool on) {
    if (TypeButtons.contains(type)) TypeButtons.at(type)->Owner().FindNamed("Mark")->SetActive(on);
}

}  // namespace kiro::media
