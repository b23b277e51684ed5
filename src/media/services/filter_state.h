#pragma once

#include <span>
#include <vector>

namespace kiro::media {

/// What a library's wall is filtered by, and how many items each choice would give.
class FilterState {
public:
    static constexpr int ALL_TYPES = 0;
    static constexpr int FAVOURITES = 5;
    static constexpr int NO_CHARACTER = 0;
    static constexpr int LAST_CHARACTER = 26;
    static constexpr int NO_CATEGORY = -1;

    struct Choice {
        int type = ALL_TYPES;
        /// The first letter, from 1 for "a".
        int character = NO_CHARACTER;
        int category = NO_CATEGORY;

        /// Whether an item with these properties passes.
        bool Admits(int itemType, bool isFavourite, int itemCharacter,
                    std::span<const int> itemCategories) const;
    };

    explicit FilterState(int highestCategory) : type2category(highestCategory) {}

    const Choice& Chosen() const { return choice; }
    int Type() const { return choice.type; }
    int Character() const { return choice.character; }
    int Category() const { return choice.category; }

    // Given the value that is chosen already, each of these clears it.
    void SetFilterType(int type);
    void SetFilterCharacter(int character);
    void SetFilterCategory(int category);
    void ClearChoice() { choice = {}; }

    // The counters ignore what lies outside them.
    void AddFilterOption(int type, int category) { type2category.Change(type, category, +1); }
    void RemoveFilterOption(int type, int category) { type2category.Change(type, category, -1); }
    void AddCharacterFilterOption(int type, int character) { type2character.Change(type, character, +1); }
    void RemoveCharacterFilterOption(int type, int character) { type2character.Change(type, character, -1); }
    void ResetFilterOptions();

    /// Counts an item under its type, among all items and, if it is one, among the favourites.
    void CountItem(int type, bool isFavourite, int character, std::span<const int> categories);
    /// Counts an item into the favourites, or out of them.
    void CountFavourite(bool isFavourite, int character, std::span<const int> categories);

    bool IsValidFilter(int type, int category) const { return type2category.Any(type, category); }
    bool IsValidCharacterFilter(int type, int character) const { return type2character.Any(type, character); }
    bool FavFilmsFilterAvailable() const;

private:
    /// A count for each type and each value from 0 to `highest`.
    class Counters {
    public:
        explicit Counters(int most) : highest(most), counts((FAVOURITES + 1) * (most + 1)) {}

        int Highest() const { return highest; }
        void Change(int type, int value, int by);
        bool Any(int type, int value) const { return Holds(type, value) && counts[Index(type, value)] > 0; }

    private:
        bool Holds(int type, int value) const {
            return type >= 0 && type <= FAVOURITES && value >= 0 && value <= highest;
        }
        int Index(int type, int value) const { return type * (highest + 1) + value; }

        int highest;
        std::vector<int> counts;
    };

    void CountUnder(int type, int character, std::span<const int> categories);

    Choice choice;
    Counters type2category;
    Counters type2character{LAST_CHARACTER};
};

}  // namespace kiro::media
