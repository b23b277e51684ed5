#pragma once

#include "app/frame/default_menu.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace kiro {

/// The parents' three switches, and the resets of the user store.
class SettingsMenu : public DefaultMenu {
public:
    /// The two pictures of a switch, of which one is shown.
    struct SwitchPictures {
        Ref<Object> on;
        Ref<Object> off;
    };

    SwitchPictures ToggleTrackingImage;
    SwitchPictures ToggleWlanVideosImage;
    SwitchPictures ToggleExternVideoplayerImage;
    Ref<Button> ResetFavFilmsBtn;
    Ref<Button> ResetViewdFilmsBtn;
    Ref<Label> AnzahlGeseheneVideosLabel;
    Ref<Button> ResetFavHoerspieleBtn;
    Ref<Button> ExternVideoplayerBtn;
    Ref<Label> ExternVideoplayerLabel;
    Color DisabledColor;

    void ToggleNutzung();
    void ToggleVideos();
    void ToggleExternVideoplayer();
    void ResetFavFilms();
    void ResetViewdFilms();
    void ResetFavHoerspiele();

private:
    void StartScreen() override;
    static void UpdateToggleBtn(const SwitchPictures& pictures, bool on);
    void ShowSwitches();
    void ShowUserStore();
    void SaveUserStore();
};

}  // namespace kiro
