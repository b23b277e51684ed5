#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "prototypes/quest/item.h"

namespace kiro::prototypes {

class Hero;

/// What the hero carries. Its weapons count towards the hero's stats.
class Inventory {
public:
    Inventory(Hero& owner, int slots) : availableSlots(slots), hero(owner) {}

    const int availableSlots;

    const Items& items() const { return carried; }
    int usedSlots() const { return static_cast<int>(carried.size()); }
    /// What does not fit is lost.
    Inventory& AddItem(std::shared_ptr<Item> item);
    Inventory& RemoveItem(const Item& item);

private:
    /// `sign` is 1 to put a weapon's stats on the hero, -1 to take them off.
    void Apply(const Item& item, int sign);

    Items carried;
    Hero& hero;
};

/// The player's fighter. Each way of fighting gives the damage that gets through, and wears the weapons used.
class Hero : public engine::Component {
public:
    static constexpr int INVENTORY_SLOTS = 10;

    int health = 0;
    int experience = 0;
    int level = 0;
    int meleeAttack = 0;
    int rangeAttack = 0;
    int defence = 0;
    int block = 0;
    int gold = 0;
    Inventory inventory{*this, INVENTORY_SLOTS};

    void TakeDamage(int amount) { health -= amount; }
    int Block(int damage);
    int Defend(int damage);
    int AttackMelee(int enemyBlock, int enemyDefence);
    int AttackRange(int enemyBlock);

private:
    /// Copies of the pointers, since wearing a weapon may remove it.
    std::vector<std::shared_ptr<Weapon>> Weapons() const;
    void Wear(Weapon& weapon, int amount);
};

}  // namespace kiro::prototypes
