#pragma once

#include "engine/scene/scene_singleton.h"
#include "engine/ui/label.h"
#include "games/small/differences/differences_state.h"

namespace kiro::small {

/// Runs the theme select: fetches the games list, and offers its themes unless one has been supplied.
class StDParameterController : public SceneSingleton<StDParameterController>, private ThemeChoice {
public:
    /// The address of the games list.
    std::string _globalXML;
    /// The list is at hand and need not be fetched.
    bool _initialized = false;
    Ref<Object> _themesHolder;
    /// Adds a theme's button to the holder.
    std::function<Object&(Object& holder, const std::string& theme)> addThemeButton;
    Ref<CanvasGroup> _themesCG;
    Ref<CanvasGroup> _loadingCG;
    Ref<CanvasGroup> _helpCG;

    /// Leaves for the round with the theme as it is.
    void StartGame() { StartRoutine(StartGameSequence()); }
    void ShowHelpUI();
    void HideHelpUI();

private:
    void OnStart() override;

    Routine WaitForTheme();
    void DownloadStDXML();
    void ParseThemes(Result<std::string> answer);
    void HandleDownloadError(const std::string& error);
    void TryAgain();
    void FetchThemes();
    Routine StartGameSequence();
};

/// Starts the theme that its label names.
class StDSelectThemeBtn : public Component {
public:
    Ref<Label> _label;

    void StartGame();
};

}  // namespace kiro::small
