/*
 * Checks the rules of heroes and quests on plain objects first, then plays the quest prototype's
 * scene. The expected values are written as sums whose terms follow the rounds of a fight, so a
 * changed rule shows in the term it affects.
 */
#include "prototypes/quest/quest_generator.h"
#include "support/app_test.h"

namespace kiro::prototypes {
namespace {

using testing::ElementsAre;
using testing::Field;

std::shared_ptr<Weapon> MakeWeapon(int attack, int block, int durability) {
    auto weapon = std::make_shared<Weapon>();
    weapon->attack = attack;
    weapon->block = block;
    weapon->durability = durability;
    return weapon;
}

TEST(Hero, WearsItsWeaponsByRoundedQuotientsAndLosesThoseUsedUp) {
    Hero hero;
    const auto sword = MakeWeapon(10, 0, 20);
    hero.inventory.AddItem(sword).AddItem(MakeWeapon(0, 2, 1)).AddItem(MakeWeapon(0, 2, 3));
    EXPECT_EQ(hero.AttackMelee(4, 1), 5);
    // The first attack costs the sword 2 and 5, which leaves 13; the second costs 2 more, which
    // leaves 11.
    EXPECT_EQ(sword->durability, 20 - 2 - 5);
    hero.AttackMelee(0, 0);
    EXPECT_EQ(sword->durability, 11);

    // Once the first shield is gone, the second bears the blow alone.
    EXPECT_EQ(hero.Block(6), 2);
    EXPECT_EQ(hero.block, 0);
    EXPECT_THAT(hero.inventory.items(), ElementsAre(sword));

    for (int i = 0; i < Hero::INVENTORY_SLOTS; ++i) hero.inventory.AddItem(MakeWeapon(1, 0, 1));
    // The sword holds one slot already, so the last weapon added finds none: 10 from the sword and
    // 1 from each of nine others make 19.
    EXPECT_EQ(hero.meleeAttack, 19);
}

TEST(Quest, StopsAtTheFirstEnemyNotBeatenWhoAlsoBlocksDeliveries) {
    Hero hero;
    hero.health = 100;
    hero.meleeAttack = 10;
    hero.rangeAttack = 3;
    hero.block = 1;
    hero.defence = 2;
    const auto wanted = std::make_shared<Resource>();
    Quest quest{.enemies = {{.health = 16, .meleeAttack = 8, .rangeAttack = 2},
                            {.health = 40, .defence = 1, .block = 1},
                            {.health = 5}},
                .requestedItems = {wanted}};
    // Two ranged hits of 3 take the first enemy from 16 to 10, and one melee hit of 10 ends it.
    // The hero loses 1 in each ranged round and 5 in the melee.
    EXPECT_TRUE(quest.Fight(hero));
    EXPECT_EQ(hero.health, 100 - 2 * 1 - 5);
    EXPECT_THAT(quest.enemies,
                ElementsAre(Field(&Enemy::health, 40 - 2 * 2 - 3 * 8), Field(&Enemy::health, 5)));
    EXPECT_FALSE(quest.GiveItem(*wanted));

    // The damage carries over, so this time the rest are beaten. Fight returns true only while
    // enemies remain, and the delivery it held up is now accepted.
    EXPECT_FALSE(quest.Fight(hero));
    EXPECT_FALSE(quest.Validate());
    EXPECT_TRUE(quest.GiveItem(*wanted));
    EXPECT_TRUE(quest.Validate());
}

using QuestPrototype = AppTest;

TEST_F(QuestPrototype, NeedsThreeSeedsRepeatsForTheSameAndPaysOut) {
    Start("QuestPrototype");
    auto& generator = The<QuestGenerator>();
    generator.AddSeed(0);
    Play("until target StartQuest\ntap StartQuest\ntap AddSeed:7\ntap AddSeed:13\ntap GenerateQuest");
    // Three seeds were added, but the 0 does not count as one, so there is no quest yet.
    EXPECT_FALSE(generator.currentQuest);

    Play("tap AddSeed:57\ntap GenerateQuest");
    EXPECT_EQ(generator.seed, 6 + 12 + 31);
    // A copy, because generating again replaces the generator's quest.
    const Quest first = generator.currentQuest.value();
    Play("tap ResetSeed\ntap AddSeed:57\ntap AddSeed:13\ntap AddSeed:7\ntap GenerateQuest");
    EXPECT_EQ(generator.currentQuest->enemies, first.enemies);

    // Strong enough to win the fight, so that the rewards are paid.
    generator.hero->meleeAttack = 100;
    driver->Tap("StartQuest");
    EXPECT_EQ(generator.GoldLabel->text, std::to_string(first.goldReward));
    EXPECT_EQ(generator.ExpLabel->text, std::to_string(first.experienceReward));
}

}  // namespace
}  // namespace kiro::prototypes
