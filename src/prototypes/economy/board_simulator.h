#pragma once

#include "engine/core/lasting.h"
#include "engine/ui/label.h"
#include "prototypes/economy/producers.h"

namespace kiro::prototypes {

/// The board: it ticks its sources and buildings while the game runs, and sells new buildings.
class BoardSimulator : public engine::Component {
public:
    enum class GameState { STOP, START, RUNNING, PAUSE };
    using BuildingType = BGBuilding::BuildingType;

    static inline engine::Lasting<engine::Event<BuildingType, const Amounts&>> updateBuildingCostsDelegate;

    /// Seconds between board ticks.
    int tickTime = 1;
    float speed = 1;

    void ChangeGameState(int state);
    GameState State() const { return currentState; }
    void CreateStaumauer() { CreateBuilding(BuildingType::STAUMAUER); }
    void CreateKraftwerk() { CreateBuilding(BuildingType::KRAFTWERK); }
    void CreateBuilding(BuildingType type);
    /// Null for what is no building, and before the first start.
    const Amounts* CostsForBuilding(BuildingType type) const;
    const std::vector<BGBuilding>& Buildings() const { return buildings; }
    void Tick();

private:
    void OnStart() override { tick = tickTime; }
    void OnFrame() override;
    void InitGame();
    bool HasStarted() const { return !ressources.empty(); }
    void AnnounceCosts() const;

    GameState currentState = GameState::STOP;
    /// Seconds to the next board tick.
    float tick = 0;
    std::vector<BGRessource> ressources;
    std::vector<BGBuilding> buildings;
    Amounts StaumauerCosts, KraftwerkCosts;
};

/// Shows the stock and the building costs.
class BGGUI : public engine::Component {
public:
    engine::Ref<engine::Label> WoodAmount, IronAmount, EnergyAmount, WaterAmount, StaumauerCosts,
        KraftwerkCosts;

private:
    void OnStart() override;
    void ShowStock(BGRessource::RessourceType type, int count);
    void ShowCosts(BGBuilding::BuildingType type, const Amounts& costs);
};

}  // namespace kiro::prototypes
