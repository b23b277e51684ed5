/*
 * Follows crystals through three stages. Touching one puts it in collectedCoins, a checkpoint
 * moves it to savedCoins, and the goal merges its id into the static list and writes that to the
 * preferences. A failed run empties only the first stage and shows its crystals again. The end
 * card's label draws its row from the totals that the goal sends.
 */
#include "games/robot/coin_manager.h"

#include "app/services/preference_keys.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "games/robot/checkpoint.h"
#include "games/robot/crystal.h"

namespace kiro::robot {

using namespace engine;

std::vector<int>& CoinManager::GetAllSavedCoins() {
    // An empty optional means not loaded yet, which differs from loaded with no ids.
    if (!*allSavedCoins) LoadCollectedCoins();
    return **allSavedCoins;
}

bool CoinManager::IsSaved(int coinID) {
    return std::ranges::count(GetAllSavedCoins(), coinID) > 0;
}

void CoinManager::LoadCollectedCoins() {
    std::vector<int>& ids = allSavedCoins->emplace();
    const std::string stored = Preferences::Get().GetString(PreferenceKeys::DIZOZODO_PROGRESS);
    if (stored.empty()) return;
    for (const auto& part : Split(stored, ";")) {
        // Parts that are not numbers are skipped, and the rest still load.
        if (const auto id = ParseInt(part)) ids.push_back(*id);
    }
    Log("Persistant Coins Loaded");
}

void CoinManager::OnStart() {
    DizoZodoCrystal::coinCollectedDelegate->Subscribe(*this, &CoinManager::CoinCollected);
    DizoZodoCheckpoint::checkpointReachedDelegate->Subscribe(*this, &CoinManager::SaveCoins);
    DizoZodoCheckpoint::levelFinishedDelegate->Subscribe(*this, &CoinManager::LevelFinishedValidation);
}

void CoinManager::CoinCollected(DizoZodoCrystal& crystal) {
    collectedCoins.emplace_back(crystal);
    Log("You have collected a Coin");
    foundChanged(FoundCount());
}

int CoinManager::FoundCount() const {
    const auto held = [this](int id) {
        const auto isIt = [id](const Ref<DizoZodoCrystal>& crystal) { return crystal->CoinID == id; };
        return std::ranges::any_of(collectedCoins, isIt) || std::ranges::any_of(savedCoins, isIt);
    };
    // Counts the level's ids instead of adding up the lists, so a saved crystal taken again counts
    // once.
    return static_cast<int>(std::ranges::count_if(coins, [&](int id) { return IsSaved(id) || held(id); }));
}

void CoinManager::SaveCoins() {
    // Leaves collectedCoins empty, so a later reset cannot take these back, and a repeated call
    // adds nothing.
    std::ranges::copy(std::exchange(collectedCoins, {}), std::back_inserter(savedCoins));
    Log("Checkpoint saved {} Coins.", savedCoins.size());
}

void CoinManager::ResetCollectedCoins() {
    Log("You have lost {} Coins.", collectedCoins.size());
    for (const auto& crystal : std::exchange(collectedCoins, {})) crystal->Show();
    foundChanged(FoundCount());
}

void CoinManager::LevelFinishedValidation() {
    SaveCoins();
    for (const auto& crystal : savedCoins) {
        // Checking before each push keeps ids unique; the totals sent below already include this
        // run.
        if (!IsSaved(crystal->CoinID)) GetAllSavedCoins().push_back(crystal->CoinID);
    }
    Log("You have collected {}. They will be stored.", savedCoins.size());
    (*FinalCoinsDelegate)(static_cast<int>(std::ranges::count_if(coins, IsSaved)),
                          static_cast<int>(coins.size()));
    if (savedCoins.empty()) return;

    // Ids 4, 5 and 9 become "4;5;9", the form that LoadCollectedCoins splits.
    const std::string text = fmt::format("{}", fmt::join(GetAllSavedCoins(), ";"));
    Preferences::Get().SetString(PreferenceKeys::DIZOZODO_PROGRESS, text);
    Preferences::Get().Save();
    Log("{}", text);
}

void DizoZodoCoinsLabel::OnStart() {
    CoinManager::FinalCoinsDelegate->Subscribe(*this, &DizoZodoCoinsLabel::UpdateCoins);
}

void DizoZodoCoinsLabel::UpdateCoins(int count, int total) {
    // With 2 of 3 found, three places appear and the first two show their crystal.
    for (int i = 0; i < total; ++i)
        Stage::Get().Instantiate(CoinTemplate, &*coinHolder).Child(0).SetActive(i < count);
}

}  // namespace kiro::robot
