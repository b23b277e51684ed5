#pragma once

#include "app/services/game_tracking.h"
#include "app/services/tween.h"
#include "games/small/differences/games_list.h"

// What the theme select and the round share.
namespace kiro::small {

inline constexpr GameTracking DIFFERENCES_TRACKING{"Fehlersuchspiel"};

/// What the theme select leaves for the round.
struct ThemeChoice {
    /// Empty for all games.
    static inline Lasting<std::string> _theme;
    /// The games list as the theme select last got it, and its games.
    static inline Lasting<std::string> _xml;
    static inline Lasting<std::vector<Game>> _games;
};

/// Lets a host supply a theme before the list is shown, which skips the theme buttons.
class StDThemeReceiver : public Component {
public:
    void SetTheme(std::string theme) { ThemeChoice::_theme = std::move(theme); }
};

/// Switches its object off at the end of an animation.
class StDSelection : public Component {
public:
    void DisableAfterAnimation() { Owner().SetActive(false); }
};

/// After the delay, fades a group from its alpha. It takes touches from then on if it is to be seen.
Routine FadeCG(Ref<CanvasGroup> group, float toAlpha, float duration, float delay = 0);

}  // namespace kiro::small
