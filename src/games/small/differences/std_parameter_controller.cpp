/*
 * Decides between offering the themes and going straight to the round. After a short wait the
 * games list is downloaded, unless it is at hand, then parsed into the shared state, from which
 * FetchThemes either starts a supplied theme or builds the buttons. A failed download or an
 * unreadable list leads to the pop-up, whose closing runs the download again. A theme button
 * stores its theme and then uses the same way out.
 */
#include "games/small/differences/std_parameter_controller.h"

#include "app/frame/preloader.h"

namespace kiro::small {

namespace {

constexpr float QUICK_FADE = 0.25f;
constexpr float SLOW_FADE = 0.5f;

}  // namespace

void StDParameterController::OnStart() {
    _themesCG->SetShown(false);
    _loadingCG->alpha = 1;
    StartRoutine(WaitForTheme());
}

Routine StDParameterController::WaitForTheme() {
    co_await Seconds{1};
    // Without a supplied theme the loading layer stays a second longer, two in all.
    if (_theme->empty()) co_await Seconds{1};
    _initialized ? FetchThemes() : DownloadStDXML();
}

void StDParameterController::DownloadStDXML() {
    StartRoutine(DownloadGamesList(_globalXML, Bind(*this, &StDParameterController::ParseThemes)));
}

void StDParameterController::ParseThemes(Result<std::string> answer) {
    if (!answer) return HandleDownloadError(answer.Error());
    auto games = ParseStDXML(*answer);
    if (!games) return HandleDownloadError(games.Error());

    // Stored only once the parsing has succeeded, so a bad answer never replaces the shared list.
    // The round reads both values and is spared a second download.
    _xml = std::move(*answer);
    _games = std::move(*games);
    _initialized = true;
    FetchThemes();
}

void StDParameterController::HandleDownloadError(const std::string& error) {
    Log("Download fehlgeschlagen: {}", error);
    StartRoutine(FadeCG(_loadingCG, 0, QUICK_FADE));
    // An empty meadow would say nothing: the pop-up tells why, and closing it tries again.
    if (const auto curtain = Preloader::Find())
        curtain->ShowNoInternet(error, Bind(*this, &StDParameterController::TryAgain));
}

void StDParameterController::TryAgain() {
    StartRoutine(FadeCG(_loadingCG, 1, QUICK_FADE));
    DownloadStDXML();
}

void StDParameterController::FetchThemes() {
    const std::vector<std::string> themes = ThemesOf(*_games);
    // A supplied theme that the list does not contain is not started; the child gets the choice
    // instead.
    if (!_theme->empty() && std::ranges::find(themes, *_theme) != themes.end()) return StartGame();

    int side = 1;
    for (const std::string& theme : themes) {
        // The tilt changes sides from button to button, for example 3, -1, 4, -2 degrees.
        addThemeButton(*_themesHolder, theme).SetAngle(static_cast<float>(side * RandomInt(1, 4)));
        side = -side;
    }
    StartRoutine(FadeCG(_themesCG, 1, SLOW_FADE));
    StartRoutine(FadeCG(_loadingCG, 0, QUICK_FADE));
}

Routine StDParameterController::StartGameSequence() {
    StartRoutine(FadeCG(_themesCG, 0, SLOW_FADE));
    StartRoutine(FadeCG(_loadingCG, 0, SLOW_FADE));
    // Waits as long as both fades last, so that the scene does not change in the middle of them.
    co_await Seconds{SLOW_FADE};
    Stage::Get().Load("SpotTheDifferenceSpiel");
}

void StDParameterController::ShowHelpUI() {
    DIFFERENCES_TRACKING.Navigation("Startseite", "Info");
    DIFFERENCES_TRACKING.Page("Info");
    StartRoutine(FadeCG(_helpCG, 1, QUICK_FADE));
}

void StDParameterController::HideHelpUI() {
    DIFFERENCES_TRACKING.Navigation("Info", "Zurück");
    StartRoutine(FadeCG(_helpCG, 0, QUICK_FADE));
}

void StDSelectThemeBtn::StartGame() {
    // The theme must be set before the start, because the round picks its games by this shared
    // value.
    ThemeChoice::_theme = _label->text;
    DIFFERENCES_TRACKING.Action("Startseite", "Starte Spiel " + _label->text);
    StDParameterController::Get().StartGame();
}

}  // namespace kiro::small
