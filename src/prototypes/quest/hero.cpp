/*
 * Keeps the hero's stats equal to base values plus the weapons carried, by adding a weapon's
 * numbers when it goes in and subtracting the same numbers when it leaves. The fighting methods
 * take their result first and then wear the weapons involved, and a weapon whose durability runs
 * out drops from the inventory and lowers the stats at once.
 */
#include "prototypes/quest/hero.h"

namespace kiro::prototypes {

using enum Weapon::AttackType;

namespace {

constexpr double HALF = 0.5;

/// A share of a quotient, rounded with halves to even; at least 1.
int WearAmount(int dividend, int divisor, double share = 1) {
    // 16 against 3 gives 5.33, so 5; half of 5 / 1 is 2.5, which rounds to 2. A zero divisor or a
    // negative dividend gives 1.
    if (divisor == 0) return 1;
    return std::max(1, static_cast<int>(std::nearbyint(share * dividend / divisor)));
}

}  // namespace

Inventory& Inventory::AddItem(std::shared_ptr<Item> item) {
    if (usedSlots() < availableSlots) Apply(*carried.emplace_back(std::move(item)), 1);
    return *this;
}

Inventory& Inventory::RemoveItem(const Item& item) {
    const auto found = std::ranges::find(carried, &item, &std::shared_ptr<Item>::get);
    if (found == carried.end()) return *this;
    // Comes before the erase, which may free the item if the inventory was its last owner.
    Apply(item, -1);
    carried.erase(found);
    return *this;
}

// Attack, defence and block must not change while a weapon is carried, or taking it off would
// leave a remainder.
void Inventory::Apply(const Item& item, int sign) {
    const auto* weapon = dynamic_cast<const Weapon*>(&item);
    if (!weapon) return;
    (weapon->attackType == RANGE ? hero.rangeAttack : hero.meleeAttack) += sign * weapon->attack;
    hero.block += sign * weapon->block;
    hero.defence += sign * weapon->defence;
}

int Hero::Block(int damage) {
    const int result = damage - block;
    for (const auto& weapon : Weapons()) {
        if (weapon->block > 0) Wear(*weapon, WearAmount(damage, block));
    }
    return result;
}

int Hero::Defend(int damage) {
    const int result = damage - defence;
    for (const auto& weapon : Weapons()) {
        if (weapon->defence > 0) Wear(*weapon, WearAmount(damage, defence, HALF));
    }
    return result;
}

int Hero::AttackMelee(int enemyBlock, int enemyDefence) {
    const int result = meleeAttack - enemyBlock - enemyDefence;
    for (const auto& weapon : Weapons()) {
        if (weapon->attackType != MELEE || weapon->attack <= 0) continue;
        Wear(*weapon, WearAmount(meleeAttack, enemyBlock));
        // The weapon may already have broken in the line above; RemoveItem then finds nothing and
        // changes nothing.
        Wear(*weapon, WearAmount(meleeAttack, enemyDefence, HALF));
    }
    return result;
}

int Hero::AttackRange(int enemyBlock) {
    const int result = rangeAttack - enemyBlock;
    for (const auto& weapon : Weapons()) {
        if (weapon->attackType == RANGE && weapon->attack > 0) Wear(*weapon, 1);
    }
    return result;
}

std::vector<std::shared_ptr<Weapon>> Hero::Weapons() const {
    std::vector<std::shared_ptr<Weapon>> weapons;
    for (const auto& item : inventory.items()) {
        if (auto weapon = std::dynamic_pointer_cast<Weapon>(item)) weapons.push_back(std::move(weapon));
    }
    return weapons;
}

void Hero::Wear(Weapon& weapon, int amount) {
    weapon.durability -= amount;
    if (weapon.durability <= 0) inventory.RemoveItem(weapon);
}

}  // namespace kiro::prototypes
