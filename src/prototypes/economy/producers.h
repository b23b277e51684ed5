#pragma once

#include <string>
#include <vector>

namespace kiro::prototypes {

/// A source that gives the player one unit of its type every `cooldown` board ticks.
class BGRessource {
public:
    enum class RessourceType { WOOD, IRON, ENERGY, WATER };

    static std::string NameOf(RessourceType type);

    /// Making one hands the start amount to the player.
    BGRessource(RessourceType ressourceType, int ticksPerUnit, int startAmount);
    virtual ~BGRessource() = default;

    virtual void Tick();
    /// Of its own stock, which the ticks do not change.
    int Amount() const { return amount; }
    bool PayWith(int cost);

private:
    RessourceType type;
    int cooldown;
    int amount;
    int tick;
};

/// Counts by type, in the order in which they are shown.
using Amounts = std::vector<std::pair<BGRessource::RessourceType, int>>;

/// Turns what it needs into one unit of each of its products, every `cooldown` board ticks.
class BGBuilding {
public:
    enum class BuildingType { STAUMAUER, KRAFTWERK };

    BGBuilding(std::string buildingName, int ticksPerProduction, Amounts needs,
               std::vector<BGRessource> products);

    std::string name;

    void Tick();

private:
    Amounts requieredRessources;
    std::vector<BGRessource> generatedRessources;
    int cooldown;
    int tick;
};

}  // namespace kiro::prototypes
