#pragma once

#include <optional>
#include <vector>

#include "engine/core/static.h"
#include "engine/scene/object.h"

namespace kiro::robot {

class DizoZodoCrystal;

/// Keeps the books of a level's crystals: taken in this run, kept at a checkpoint, saved for good at the
/// goal.
class CoinManager : public engine::Component {
public:
    /// At the goal: how many of the level's crystals have been found, and of how many.
    static inline engine::Static<engine::Event<int, int>> FinalCoinsDelegate;

    /// The ids of the whole game, in the order in which they were saved.
    static std::vector<int>& GetAllSavedCoins();
    static int SavedCount() { return static_cast<int>(GetAllSavedCoins().size()); }
    static bool IsSaved(int coinID);

    /// The ids of the level's crystals.
    std::vector<int> coins;
    /// How many saved crystals open the level.
    int requieredCoins = 0;
    /// With the number of the level's crystals found so far, in earlier visits or in this one.
    engine::Event<int> foundChanged;

    int GetRequieredCoinCount() const { return requieredCoins; }
    /// The level's crystals that are saved, or taken in this visit.
    int FoundCount() const;
    void CoinCollected(DizoZodoCrystal& crystal);
    void SaveCoins();
    void ResetCollectedCoins();
    void LevelFinishedValidation();

private:
    static void LoadCollectedCoins();
    void OnStart() override;

    static inline engine::Static<std::optional<std::vector<int>>> allSavedCoins;
    std::vector<engine::Ref<DizoZodoCrystal>> collectedCoins, savedCoins;
};

/// The end card's row of crystals.
class DizoZodoCoinsLabel : public engine::Component {
public:
    /// An empty place whose first child is the found crystal.
    std::function<void(engine::Object&)> CoinTemplate;
    engine::Ref<engine::Object> coinHolder;

    void UpdateCoins(int count, int total);

private:
    void OnStart() override;
};

}  // namespace kiro::robot
