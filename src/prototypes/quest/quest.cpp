/*
 * Settles fights in rounds and keeps the list of what a quest still asks for. For each enemy there
 * are up to two range rounds and then three melee rounds, and in each round the enemy strikes
 * before the hero. Damage stays on both sides between enemies and between calls of Fight, so a
 * later attempt goes on from where the last one ended.
 */
#include "prototypes/quest/quest.h"

#include "engine/core/log.h"

namespace kiro::prototypes {

using engine::Log;

namespace {

constexpr int RANGE_ROUNDS = 2;
constexpr int MELEE_ROUNDS = 3;

/// Gives whether the blow did any harm.
bool Strike(Hero& hero, int damage) {
    damage > 0 ? hero.TakeDamage(damage) : Log("Hero has defended all damage from enemy");
    return damage > 0;
}

bool Strike(Enemy& enemy, int damage) {
    damage > 0 ? enemy.TakeDamage(damage) : Log("The Hero had no chance!");
    return damage > 0;
}

void RangeRound(Hero& hero, Enemy& enemy, int number) {
    Log("Range Round: {}", number);
    if (enemy.rangeAttack > 0) {
        if (const int damage = hero.Block(enemy.rangeAttack); Strike(hero, damage)) {
            Log("Enemy Range Attack: {} <-> Hero Block: {}    >>  Damage at Hero: {}", enemy.rangeAttack,
                hero.block, damage);
        }
    }
    if (hero.rangeAttack > 0) {
        if (const int damage = hero.AttackRange(enemy.block); Strike(enemy, damage)) {
            Log("Hero Range Attack: {} <-> Enemy Block: {}    >>  Damage at Enemy: {}", hero.rangeAttack,
                enemy.block, damage);
        }
    }
}

void MeleeRound(Hero& hero, Enemy& enemy, int number) {
    Log("Melee Round: {}", number);
    if (enemy.meleeAttack > 0) {
        // Block goes first and Defend gets what is left: 10 against block 2 and defence 3 becomes
        // 8, then 5. The result can be negative, which Strike treats as no harm.
        if (const int damage = hero.Defend(hero.Block(enemy.meleeAttack)); Strike(hero, damage)) {
            Log("Enemy Melee Attack: {} <-> Hero Block & Defence: {}    >>  Damage at Hero: {}",
                enemy.meleeAttack, hero.defence + hero.block, damage);
        }
    }
    if (hero.meleeAttack > 0) {
        if (const int damage = hero.AttackMelee(enemy.block, enemy.defence); Strike(enemy, damage)) {
            Log("Hero Melee Attack: {} <-> Enemy Block & Defence: {}    >>  Damage at Enemy: {} ",
                hero.meleeAttack, enemy.defence + enemy.block, damage);
        }
    }
}

bool Beats(Hero& hero, Enemy& enemy) {
    for (int round = 0; round < RANGE_ROUNDS + MELEE_ROUNDS; ++round) {
        round < RANGE_ROUNDS ? RangeRound(hero, enemy, round) : MeleeRound(hero, enemy, round - RANGE_ROUNDS);
        // Asked before the hero's health, so if both fall in one round the hero has won.
        if (enemy.health <= 0) return true;
        if (hero.health <= 0) return false;
    }
    return false;
}

}  // namespace

bool Quest::GiveItem(const Item& item) {
    if (!enemies.empty()) {
        Log("NPC is blocked by enemy");
        return false;
    }
    const auto requested = std::ranges::find(requestedItems, item.itemID, &Item::itemID);
    if (requested == requestedItems.end()) return false;
    // Takes out one entry, so an item requested twice must be given twice.
    requestedItems.erase(requested);
    return true;
}

bool Quest::Fight(Hero& hero) {
    for (Enemy& enemy : enemies) {
        if (!Beats(hero, enemy)) break;
    }
    // Done after the loop, since erasing inside it would invalidate the iteration.
    std::erase_if(enemies, [](const Enemy& enemy) { return enemy.health <= 0; });
    return !enemies.empty();
}

}  // namespace kiro::prototypes
