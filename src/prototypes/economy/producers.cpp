/*
 * Produces units on a countdown of board ticks and puts them into the player's stock. A building
 * first pays for its needs from that stock and then ticks its products, which add the units.
 */
#include "prototypes/economy/producers.h"

#include "prototypes/economy/bg_player.h"

namespace kiro::prototypes {

std::string BGRessource::NameOf(RessourceType type) {
    // The order must match the enum.
    constexpr std::array NAMES{"WOOD", "IRON", "ENERGY", "WATER"};
    return NAMES.at(static_cast<int>(type));
}

BGRessource::BGRessource(RessourceType ressourceType, int ticksPerUnit, int startAmount)
    : type(ressourceType), cooldown(ticksPerUnit), amount(startAmount), tick(cooldown) {
    BGPlayer::Get().AddRessource(type, amount);
}

void BGRessource::Tick() {
    // With a cooldown of 5 the unit comes on ticks 5, 10 and so on.
    if (--tick > 0) return;
    tick = cooldown;
    BGPlayer::Get().AddRessource(type, 1);
}

bool BGRessource::PayWith(int cost) {
    if (amount < cost) return false;
    amount -= cost;
    return true;
}

BGBuilding::BGBuilding(std::string buildingName, int ticksPerProduction, Amounts needs,
                       std::vector<BGRessource> products)
    : name(std::move(buildingName)),
      requieredRessources(std::move(needs)),
      generatedRessources(std::move(products)),
      cooldown(ticksPerProduction),
      tick(cooldown) {}

void BGBuilding::Tick() {
    if (--tick > 0) return;
    tick = cooldown;
    // The countdown has restarted by now, so a building that cannot pay waits a full cooldown
    // before it tries again.
    if (!BGPlayer::Get().Pay(requieredRessources)) return;
    for (BGRessource& product : generatedRessources) product.Tick();
}

}  // namespace kiro::prototypes
