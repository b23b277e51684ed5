/*
 * Turns collected seeds into a number, draws a quest from it, and pays the hero once the quest has
 * nothing left to do. Seeds stay after generating, so generating again replaces the quest with a
 * fresh copy of the same one.
 */
#include "prototypes/quest/quest_generator.h"

#include "engine/core/chance.h"
#include "engine/core/log.h"

namespace kiro::prototypes {

using namespace engine;

namespace {

constexpr int SEED_DIVIDEND = 1000;
constexpr float FULL_HEALTH = 100;

}  // namespace

void QuestGenerator::AddSeed(int i) {
    // Zero would divide by zero below. Otherwise the remainder counts: 7, 13 and 57 add 6, 12 and
    // 31, so the seed is 49 in whatever order they come.
    if (i == 0) return;
    seed += SEED_DIVIDEND % i;
    ++seedCount;
}

void QuestGenerator::GenerateQuest() {
    if (seedCount < SEEDS_NEEDED) return;
    Random random(seed);
    const auto draw = [&](int least, int most) { return random.Int(least, most + 1); };

    Quest& quest = currentQuest.emplace();
    // The order of the draws is part of the result: moving or adding one changes the quests that
    // follow from a seed.
    for (int rewards = draw(0, 2); rewards > 0; --rewards) {
        quest.itemRewards.push_back(AllRewardItems.at(draw(0, std::ssize(AllRewardItems) - 1))->Copy());
    }
    quest.goldReward = draw(50, 499);
    quest.experienceReward = draw(25, 249);
    for (int enemies = draw(0, 3); enemies > 0; --enemies) {
        quest.enemies.push_back({.health = draw(10, 49),
                                 .meleeAttack = draw(2, 19),
                                 .rangeAttack = draw(0, 2),
                                 .defence = draw(0, 4),
                                 .block = draw(0, 4)});
    }
}

void QuestGenerator::StartQuest() {
    if (!currentQuest) return;
    currentQuest->Fight(*hero);
    if (currentQuest->Validate()) {
        Log("Quest erfolgreich");
        hero->experience += currentQuest->experienceReward;
        // Copies, since the quest can pay again and each weapon wears by itself.
        for (const auto& reward : currentQuest->itemRewards) hero->inventory.AddItem(reward->Copy());
        hero->gold = currentQuest->goldReward;
    } else {
        Log("Quest fehlgeschlagen");
    }
    // Needed after a failure too, since the fight changes health and may break weapons.
    UpdateUI();
}

void QuestGenerator::UpdateUI() {
    LevelLabel->text = std::to_string(hero->level);
    ExpLabel->text = std::to_string(hero->experience);
    HPLabel->text = std::to_string(hero->health);
    MeleeLabel->text = std::to_string(hero->meleeAttack);
    RangeLabel->text = std::to_string(hero->rangeAttack);
    DefenceLabel->text = std::to_string(hero->defence);
    BlockLabel->text = std::to_string(hero->block);
    GoldLabel->text = std::to_string(hero->gold);
    HPBar->fillAmount = Clamp01(hero->health / FULL_HEALTH);
}

}  // namespace kiro::prototypes
