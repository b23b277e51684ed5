#pragma once

#include "prototypes/quest/hero.h"

namespace kiro::prototypes {

struct Enemy {
    int health = 0;
    int meleeAttack = 0;
    int rangeAttack = 0;
    int defence = 0;
    int block = 0;

    void TakeDamage(int amount) { health -= amount; }
    void Attack() {}
    void Block() {}
    void Defend() {}
    bool operator==(const Enemy&) const = default;
};

/// Enemies to beat and items to bring, and the rewards for it.
struct Quest {
    Items itemRewards;
    int goldReward = 0;
    int experienceReward = 0;
    std::vector<Enemy> enemies;
    Items requestedItems;

    /// Whether nothing is left to do.
    bool Validate() const { return enemies.empty() && requestedItems.empty(); }
    /// Whether the item was asked for and could be handed over.
    bool GiveItem(const Item& item);
    /// Fights the enemies in turn until the hero fails to beat one. Gives whether any are left.
    bool Fight(Hero& hero);
};

}  // namespace kiro::prototypes
