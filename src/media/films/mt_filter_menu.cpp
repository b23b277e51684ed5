/*
 * Turns taps on the film filter's panel into a filter state, either by type and category or by
 * typed search. The two exclude each other: turning to the letters drops type and category, and
 * turning to the categories empties the search. SetSearch keeps the text field, LastSearch and the
 * filter's own text the same.
 */
#include "media/films/mt_filter_menu.h"

#include "engine/core/text.h"
#include "media/services/mt_filter.h"

namespace kiro::media {
namespace {

// Code 3 adds a C, since 'A' + 3 - 1 is 'C'; 32 adds a blank. The text is handled as UTF-32 so
// that deleting takes off a whole umlaut and not one of its two bytes. Other codes, and deleting
// from an empty text, change nothing.
std::string AfterKey(const std::string& text, int code) {
    constexpr std::u32string_view TYPED_AS_THEY_ARE = U" ÄÖÜ";
    std::u32string typed = ToUtf32(text);
    if (code >= 1 && code <= FilterState::LAST_CHARACTER) {
        typed += static_cast<char32_t>('A' + code - 1);
    } else if (TYPED_AS_THEY_ARE.find(static_cast<char32_t>(code)) != TYPED_AS_THEY_ARE.npos) {
        typed += static_cast<char32_t>(code);
    } else if (code == MTFilterMenu::DELETE_KEY && !typed.empty()) {
        typed.pop_back();
    }
    return ToUtf8(typed);
}

}  // namespace

MTFilterMenu::MTFilterMenu() : FilterPanel(MTFilter::Get(), Page::CATEGORIES) {}

void MTFilterMenu::ShowFilter() {
    FilterPanel::ShowFilter();
    SetSearch(ToUpper(MTFilter::Get().SearchText()));
    // A search outweighs every other choice, so the panel never hides one.
    if (MTFilter::Get().SearchedText() || !LastSearch.empty()) ShowABCButtons();
}

void MTFilterMenu::Accept() {
    MTFilter::Get().SearchedText(ShownPage() == Page::LETTERS);
    HideFilter();
}

void MTFilterMenu::ShowCategoriesButtons() {
    SetSearch("");
    HighlightTypeBtn(MTFilter::Get().Type(), true);
    SearchActiveImage->SetActive(false);
    TurnTo(Page::CATEGORIES);
}

void MTFilterMenu::ShowABCButtons() {
    MTFilter& filter = MTFilter::Get();
    ClearCategory();
    // The old type's button has to be switched off before the type is reset, as the filter is
    // asked which one it is.
    HighlightTypeBtn(filter.Type(), false);
    filter.SetFilterType(FilterState::ALL_TYPES);
    // Or the keys would stay as dead as they were under the type that has just gone.
    UpdateButtons();
    SearchActiveImage->SetActive(true);
    MenuSoundManager::PlayButtonPressed();
    filter.SetSearchText(LastSearch);
    TurnTo(Page::LETTERS);
}

void MTFilterMenu::SetTypeFilter(int type) {
    MenuSoundManager::PlayButtonPressed();
    ClearCategory();
    ClearCharacter();
    ChooseType(type);
    ShowCategoriesButtons();
}

void MTFilterMenu::SetCategoryFilter(int category) {
    FilterPanel::SetCategoryFilter(category);
    // The exchange is tested last, so a tap that leaves no category chosen does not use up the
    // single run.
    if (menu && MTFilter::Get().Category() != FilterState::NO_CATEGORY &&
        std::exchange(ACCEPT_MUTEX, false)) {
        StartRoutine(AcceptSequence());
    }
}

void MTFilterMenu::SetCharacterFilter(int code) {
    if (!search) return FilterPanel::SetCharacterFilter(code);
    MenuSoundManager::PlayButtonPressed();
    SetSearch(AfterKey(LastSearch, code));
}

void MTFilterMenu::SetSearch(std::string text) {
    Textfield->text = LastSearch = std::move(text);
    Placeholder->text = LastSearch.empty() ? "Suchbegriff eingeben" : "";
    MTFilter::Get().SetSearchText(LastSearch);
}

Routine MTFilterMenu::AcceptSequence() {
    constexpr float FALL_SECONDS = 1.5f;
    co_await Seconds{0.5f};
    Accept();
    menu->Reload(FALL_SECONDS);
    manager->Exit();
    menu->ResetLieblingsBtn();
}

}  // namespace kiro::media
