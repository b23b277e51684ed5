/*
 * Keeps the player's counts by type and sends each new count to the subscribers of
 * `updateRessourceDelegate`. A type that was never added counts as 0.
 */
#include "prototypes/economy/bg_player.h"

#include "engine/core/log.h"
#include "engine/scene/stage.h"

namespace kiro::prototypes {

using namespace engine;

void BGPlayer::OnStart() {
    Log("NewPlayer");
}

void BGPlayer::AddRessource(RessourceType type, int amount) {
    const int count = ressources[type] += amount;
    Log("Player has {} {}", count, BGRessource::NameOf(type));
    (*updateRessourceDelegate)(type, count);
}

int BGPlayer::GetRessourceCount(RessourceType type) const {
    return ressources.contains(type) ? ressources.at(type) : 0;
}

bool BGPlayer::DecreaseRessource(RessourceType type, int cost) {
    if (!ressources.contains(type) || ressources[type] < cost) return false;
    (*updateRessourceDelegate)(type, ressources[type] -= cost);
    return true;
}

bool BGPlayer::Pay(const Amounts& costs) {
    const auto isShort = [this](const auto& cost) { return GetRessourceCount(cost.first) < cost.second; };
    // All costs are checked before one is taken: with 5 wood and 2 iron, a price of 5 and 3 takes
    // nothing. List each type once, as entries are compared singly.
    if (std::ranges::any_of(costs, isShort)) return false;
    for (const auto& [type, count] : costs) DecreaseRessource(type, count);
    return true;
}

}  // namespace kiro::prototypes
