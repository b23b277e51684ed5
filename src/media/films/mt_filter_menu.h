#pragma once

#include "media/library/library_menu.h"

namespace kiro::media {

/// The film library's filter panel. Its letters type a search, and choosing a category accepts by itself.
class MTFilterMenu : public FilterPanel {
public:
    /// The code of the key that deletes. A to Z are 1 to 26; blank and umlauts have their Unicode numbers.
    static constexpr int DELETE_KEY = -1;

    MTFilterMenu();

    /// Shown while the letter page is.
    Ref<Object> SearchActiveImage;
    /// Off, the letters choose a first letter.
    bool search = true;
    Ref<Label> Textfield;
    Ref<Label> Placeholder;
    Ref<LibraryMenu> menu;
    Ref<LibraryWall> manager;

    void ShowFilter() override;
    void Accept() override;
    void ShowCategoriesButtons() override;
    void ShowABCButtons() override;
    void SetTypeFilter(int type) override;
    void SetCategoryFilter(int category) override;
    void SetCharacterFilter(int code) override;

private:
    /// Shows the text, which is in upper case, and searches for it.
    void SetSearch(std::string text);
    Routine AcceptSequence();

    std::string LastSearch;
    /// Until the accept sequence has started: it runs once in a scene.
    bool ACCEPT_MUTEX = true;
};

}  // namespace kiro::media
