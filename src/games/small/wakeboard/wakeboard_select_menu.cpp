/*
 * Turns the player's choices into WakeboardSettings and a saved track length, then loads the run.
 * SetTrackLength() saves a tier and applies it, and StartScreen() applies the saved one again on
 * the next visit. The three modes meet in StartMode(), which writes the settings before the scene
 * loads: both loaders open the same scene, and only the settings tell it which mode to run.
 */
#include "games/small/wakeboard/wakeboard_select_menu.h"

#include "app/services/game_tracking.h"
#include "app/services/preference_keys.h"
#include "engine/storage/preferences.h"
#include "games/small/wakeboard/wakeboard_level_generator.h"
#include "games/small/wakeboard/wakeboard_settings.h"
#include "games/small/wakeboard/won_months.h"

namespace kiro::small {

namespace {

constexpr GameTracking TRACKING{"Wakeboardspiel"};

struct Tier {
    int obstacles;
    const char* label;
};
// The index is what gets saved, and it also picks the marker. The order must match
// _trackLengthMarker, and changing it would give saved choices another length.
constexpr Tier TIERS[]{{8, "Kurze Strecke"}, {12, "Mittlere Strecke"}, {18, "Lange Strecke"}};

}  // namespace

void WakeboardSelectMenu::StartScreen() {
    DefaultMenu::StartScreen();
    TRACKING.Page("");
    ApplyTier(Preferences::Get().GetInt(PreferenceKeys::WAKEBOARD_TRAINING_LENGTH));
    SetStars();
    SetNewMonthlyTrack();
    panelAnimatorMove->SetTrigger("Show");
    panelAnimatorFade->SetTrigger("FadeIn");
}

void WakeboardSelectMenu::SetTrackLength(int tier) {
    PlayButtonSound();
    Preferences::Get().SetInt(PreferenceKeys::WAKEBOARD_TRAINING_LENGTH, tier);
    Preferences::Get().Save();
    TRACKING.Action("", fmt::format("Streckenlänge {}", tier));
    ApplyTier(tier);
}

void WakeboardSelectMenu::ApplyTier(int tier) {
    // A saved number outside the table leaves markers, label and TrackLength as they were.
    if (tier < 0 || tier >= std::ssize(TIERS)) return;
    for (int i = 0; i < std::ssize(TIERS); ++i) _trackLengthMarker[i]->SetActive(i == tier);
    _trackLengthLabel->text = TIERS[tier].label;
    WakeboardSettings::TrackLength = TIERS[tier].obstacles;
}

void WakeboardSelectMenu::SetStars() {
    stars->text = std::to_string(WonMonthCount());
}

void WakeboardSelectMenu::SetNewMonthlyTrack() {
    monthText->text = std::to_string(Clock::Get().LocalNow().month);
    if (IsThisMonthWon()) NewMonthlyTrackImage->SetEnabled(false);
}

void WakeboardSelectMenu::StartTraining() {
    StartMode(Mode::TRAINING, "Trainingsspiel");
}

void WakeboardSelectMenu::StartMultiplayerTraining() {
    StartMode(Mode::TWO_PLAYERS, "Multiplayerspiel");
}

void WakeboardSelectMenu::StartMonthlyTrack() {
    StartMode(Mode::MONTHLY, "Strecke des Monats");
}

void WakeboardSelectMenu::StartMode(Mode mode, std::string clickText) {
    TRACKING.Navigation("", std::move(clickText));
    WakeboardSettings::_isMultiplayer = mode == Mode::TWO_PLAYERS;
    WakeboardSettings::isMonthly = mode == Mode::MONTHLY;
    // Monthly mode needs no flag, because GenerateLevel() tests isMonthly first.
    if (mode != Mode::MONTHLY) WakeboardLevelGenerator::generateNewLevel = true;
    PlayButtonSound();
    m_preloader->FadeInBlende(Preloader::BLEND);
    // The delay gives the curtain and the panel's Hide animation time before the scene changes.
    CallLater(sceneTransitionDelay, mode == Mode::MONTHLY ? LoadMonthlyTrack : LoadTraining);
    panelAnimatorMove->SetTrigger("Hide");
}

}  // namespace kiro::small
