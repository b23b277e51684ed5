/*
 * Keeps the chosen type, letter and category, and counts the items of each type in two tables, one
 * by category and one by letter. CountItem fills the tables, CountFavourite adjusts the
 * favourites' row when a like changes, and the validity queries read them to tell whether a choice
 * would give anything.
 */
#include "media/services/filter_state.h"

#include <algorithm>

namespace kiro::media {
namespace {

void Toggle(int& chosen, int value, int none) {
    chosen = chosen == value ? none : value;
}

}  // namespace

bool FilterState::Choice::Admits(int itemType, bool isFavourite, int itemCharacter,
                                 std::span<const int> itemCategories) const {
    // A part of the choice that is not set lets everything pass, and all three must pass. Type 5,
    // letter 2 and no category admit a favourite under "b", whatever its own type.
    const bool typeFits = type == ALL_TYPES || (type == FAVOURITES ? isFavourite : type == itemType);
    return typeFits && (character == NO_CHARACTER || character == itemCharacter) &&
           (category == NO_CATEGORY || std::ranges::count(itemCategories, category) > 0);
}

void FilterState::SetFilterType(int type) {
    Toggle(choice.type, type, ALL_TYPES);
}

void FilterState::SetFilterCharacter(int character) {
    Toggle(choice.character, character, NO_CHARACTER);
}

void FilterState::SetFilterCategory(int category) {
    Toggle(choice.category, category, NO_CATEGORY);
}

void FilterState::ResetFilterOptions() {
    // The tables keep their size and start again from zero; the choice is left alone.
    type2category = Counters(type2category.Highest());
    type2character = Counters(LAST_CHARACTER);
}

void FilterState::CountItem(int type, bool isFavourite, int character, std::span<const int> categories) {
    // The two outer rows are no types: an item that claims one of them must not count as a favourite.
    if (type > ALL_TYPES && type < FAVOURITES) CountUnder(type, character, categories);
    // A favourite of type 2 with the categories 3 and 7 thus counts in the rows 2, 0 and 5, under
    // both categories in each.
    CountUnder(ALL_TYPES, character, categories);
    if (isFavourite) CountFavourite(true, character, categories);
}

void FilterState::CountFavourite(bool isFavourite, int character, std::span<const int> categories) {
    if (isFavourite) return CountUnder(FAVOURITES, character, categories);
    // Removal must name the same letter and categories as the counting did, and happen once for
    // each change: the counts are not held at zero.
    for (const int category : categories) RemoveFilterOption(FAVOURITES, category);
    RemoveCharacterFilterOption(FAVOURITES, character);
}

void FilterState::CountUnder(int type, int character, std::span<const int> categories) {
    for (const int category : categories) AddFilterOption(type, category);
    AddCharacterFilterOption(type, character);
}

bool FilterState::FavFilmsFilterAvailable() const {
    // The scan starts at 0 because Film fills unused category places with 0 and these are counted
    // too. A favourite without a category is therefore found.
    for (int category = 0; category <= type2category.Highest(); ++category) {
        if (IsValidFilter(FAVOURITES, category)) return true;
    }
    return false;
}

void FilterState::Counters::Change(int type, int value, int by) {
    if (Holds(type, value)) counts[Index(type, value)] += by;
}

}  // namespace kiro::media
