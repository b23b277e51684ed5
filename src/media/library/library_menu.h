#pragma once

#include "app/frame/default_menu.h"
#include "media/library/library_wall.h"

namespace kiro::media {

/// What the two libraries' screen controllers share: the favourites view, the reload that rebuilds the wall,
/// and Back.
class LibraryMenu : public DefaultMenu {
public:
    /// The faces of the favourites button while its view is off, and on.
    Ref<Object> MachLieblingAn;
    Ref<Object> MachLieblingAus;
    Ref<CanvasGroup> lieblingsCanvasGroup;
    Ref<LibraryWall> manager;
    Ref<CanvasGroup> BlendeForVideoPlayer;

    /// The favourites button answers while there is a favourite, or a view to switch off.
    virtual void UpdateLieblingsfilmeBtn();
    void ToggleLieblingsfilme();
    void ResetLieblingsBtn() { lieblingsIsAn = false; }

    /// Clears the filter, reports and goes back.
    virtual void MyBack();
    void Reload(float delay) { StartRoutine(ReloadWithDelay(delay)); }

protected:
    /// `remembered` keeps the filter while a view replaces it, so it must outlast the scene.
    LibraryMenu(FilterState& filterState, FilterState::Choice& remembered, std::string analyticsChapter)
        : state(filterState), lastFilter(remembered), chapter(std::move(analyticsChapter)) {}

    void StartScreen() override;
    virtual bool HasFavourites() const = 0;
    virtual void TrackFavouritesToggle() = 0;

    /// Switches to the view of that type or back to the filter before it, and reloads.
    void ToggleView(bool& isOn, int type);
    /// Opaque and touchable, or half faded and not.
    static void SetUsable(CanvasGroup& button, bool usable);

    bool lieblingsIsAn = false;

private:
    static Routine ReloadWithDelay(float delay);

    FilterState& state;
    FilterState::Choice& lastFilter;
    std::string chapter;
};

}  // namespace kiro::media
