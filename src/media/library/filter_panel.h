#pragma once

#include <map>

#include "app/frame/basics.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "media/services/filter_state.h"

namespace kiro {
class WebtrekkManager;
}

namespace kiro::media {

/// What the two libraries' filter panels share: a page of types and categories and a page of letters, on
/// which only the buttons that would give results answer. A choice shows on the wall when the scene is loaded
/// again.
class FilterPanel : public Component {
public:
    /// Buttons of the kit, by the value that they choose. The label on each is what analytics hears of it.
    using Buttons = std::map<int, Ref<Button>>;

    Ref<CanvasGroup> Filter;
    /// A button's face is `DefaultColor` and its label `DefaultTypeColor`; chosen, `SelectionColor` and
    /// `DefaultColor`.
    Color DefaultColor;
    Color DefaultTypeColor;
    Color SelectionColor;
    Ref<Button> ShowABCBtn;
    Ref<Button> ShowCategoriesBtn;
    /// The pages, which fill their parent.
    Ref<Object> ABCTransform;
    Ref<Object> CategoriesTransform;
    /// Each has a child "Mark", which shows while it is chosen.
    Buttons TypeButtons;
    Buttons CategoryButtons;
    Buttons CharacterButtons;
    /// Knows the triggers "Show" and "Hide".
    Ref<Animator> animator;

    /// True when it opens, false when it closes.
    Event<bool> shown;

    /// Shows the filter on the buttons; for when the list has been counted.
    void Init();
    virtual void ShowFilter();
    virtual void HideFilter();
    virtual void Accept() = 0;
    void ReloadScene() { Stage::Get().Reload(); }
    void PlayBingSound();

    virtual void ShowCategoriesButtons() = 0;
    virtual void ShowABCButtons() = 0;
    virtual void SetTypeFilter(int type) = 0;
    /// These two click, toggle their choice and clear the other's.
    virtual void SetCategoryFilter(int category);
    virtual void SetCharacterFilter(int character);

protected:
    enum class Page { CATEGORIES, LETTERS };

    FilterPanel(FilterState& filterState, Page first) : state(filterState), page(first) {}

    Page ShownPage() const { return page; }
    /// Slides that page in, and lets the other page's button answer.
    void TurnTo(Page next);
    /// Toggles the type, marks and reports it, and enables the buttons that give results under it.
    void ChooseType(int type);
    /// Enables the buttons that give results under the chosen type.
    void UpdateButtons();
    void ClearCategory();
    void ClearCharacter();
    void HighlightTypeBtn(int type, bool on);

private:
    /// The category or the first letter: its buttons, its choice in the state, and its report.
    struct Row {
        const Buttons& buttons;
        int (FilterState::*chosen)() const;
        void (FilterState::*choose)(int);
        void (WebtrekkManager::*track)(const std::string&);
    };

    void OnStart() override;
    /// Marks the row's new choice in place of the last one, and reports it; one that the state turns into no
    /// choice only clears the mark.
    void Choose(const Row& row, int value);
    void EnablePageButtons();
    void UpdateTypeButtons(int type);
    void UpdateCategoryButtons(int type);
    void UpdateCharacterButtons(int type);
    void Highlight(const Buttons& buttons, int value, bool on) const;
    void Blend(bool show);

    FilterState& state;
    Page page;
    RoutineHandle pageMove;
    RoutineHandle blend;
};

}  // namespace kiro::media
