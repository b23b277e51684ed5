#pragma once

#include "app/frame/default_menu.h"

namespace kiro::small {

/// The theme select's screen. It fades in only on the way in from outside.
class SpotTheDifferenceMenu : public DefaultMenu {
public:
    /// The child is inside the game's screens.
    static inline Lasting<bool> _intern;

    Ref<CanvasGroup> _blende;

    void MyBack();

private:
    void StartScreen() override;
};

/// The round's screen. Its way back is the game manager's, which also clears the theme.
class StDMainMenu : public DefaultMenu {
public:
    Event<> backKeyPressed;

    void Back() {}

private:
    void OnBackKey() override { backKeyPressed(); }
};

}  // namespace kiro::small
