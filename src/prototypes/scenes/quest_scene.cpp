/*
 * Builds the quest screen around one QuestGenerator: the hero's card on the left, the quest's card
 * on the right and a row of buttons below. The generator writes the hero's figures into labels
 * that are handed to it here. Item pictures, enemies and quest texts are instead read from the
 * current state by functions given to KeepUpToDate. The buttons are bound to the generator's
 * methods: collect seeds, generate, then start.
 */
#include "app/widgets/kiro_puppet.h"
#include "prototypes/quest/quest_generator.h"
#include "prototypes/scenes/scenes.h"

namespace kiro::prototypes {
namespace {

using enum Weapon::AttackType;

constexpr TextStyle CAPTION{.size = 42, .color = palette::INK, .alignment = anchor::LEFT};
constexpr TextStyle FIGURE{.size = 42, .color = palette::INK, .bold = true, .alignment = anchor::RIGHT};
// These match the largest counts that GenerateQuest draws. If it drew more, the surplus would be
// fought or paid out but not shown.
constexpr int MOST_ENEMIES = 3, MOST_REWARDS = 2;

// The pool that rewards are copied from, so the durability given here is what each new copy starts
// with.
Items RewardItems() {
    Items items;
    const auto add = [&](std::shared_ptr<Item> item, const char* name, const std::string& picture) {
        // The number of items so far, which gives the IDs 0 to 4 in the order of the calls below.
        item->itemID = static_cast<int>(items.size());
        item->name = name;
        item->image = "prototypes/things/" + picture;
        items.push_back(std::move(item));
    };
    const auto weapon = [](Weapon::AttackType type, int attack, int defence, int block, int durability) {
        auto made = std::make_shared<Weapon>();
        made->attackType = type;
        made->attack = attack;
        made->defence = defence;
        made->block = block;
        made->durability = durability;
        return made;
    };
    add(weapon(MELEE, 8, 0, 0, 60), "Schwert", "sword");
    // AttackRange wears a bow by 1 each time, so 12 lasts for twelve shots, or six enemies that
    // each take both range rounds.
    add(weapon(RANGE, 5, 0, 0, 12), "Bogen", "bow");
    // A shield counts as a melee weapon with no attack, so AttackMelee passes it over and it wears
    // in Block instead.
    add(weapon(MELEE, 0, 0, 3, 30), "Schild", "shield");
    add(weapon(MELEE, 0, 3, 0, 20), "Helm", "helmet");
    add(std::make_shared<Resource>(), "Holz", "wood");
    return items;
}

// These are base values that belong to no weapon, so they remain when the inventory is empty. A
// health of 100 fills the bar exactly.
Hero& AddHero(Object& scene) {
    auto& hero = scene.AddChild("Hero").Add<Hero>();
    hero.health = 100;
    hero.level = 1;
    hero.meleeAttack = 16;
    hero.rangeAttack = 5;
    hero.defence = 3;
    hero.block = 2;
    return hero;
}

/// A row of places that shows the pictures of whatever `items` gives.
void AddItemRow(Object& card, Vec2 first, int places, std::function<Items()> items) {
    // Centres are 80 apart and the boxes 74 wide, which leaves gaps of 6. Ten places starting at
    // -360 end at 360.
    constexpr float PLACE = 78;
    std::vector<Ref<Image>> pictures;
    for (int i = 0; i < places; ++i) {
        Object& place =
            AddBox(card, "Place", anchor::CENTRE, first + Vec2{i * (PLACE + 2), 0}, Vec2{PLACE - 4});
        place.Add<Panel>(palette::PAPER_SHADE, 16);
        pictures.emplace_back(AddFill(place, "Item", Margins::All(6)).Add<Image>());
    }
    // The list is asked for anew on each run, so changes in the inventory or a new quest show up.
    // The references to the pictures are copied, because the local vector is gone by then.
    KeepUpToDate(card, [pictures, items = std::move(items)] {
        const Items shown = items();
        // Places beyond the last item are cleared, or a removed item would stay visible. Items
        // beyond the last place are left out.
        for (std::size_t i = 0; i < pictures.size(); ++i)
            pictures[i]->sprite = i < shown.size() ? shown[i]->image : Sprite{};
    });
}

void AddHeroCard(Object& canvas, QuestGenerator& generator) {
    Object& card = AddCard(canvas, "HeroCard", anchor::CENTRE, {-455, 10}, {860, 640});
    AddLivingKiro(card, {-230, -70}, 105);
    Object& bar = AddBox(card, "Health", anchor::CENTRE, {-230, -135}, {320, 40});
    bar.Add<Panel>(palette::PAPER_SHADE, Panel::ROUND);
    generator.HPBar = AddFill(bar, "HPBar").Add<Panel>(palette::CORAL, Panel::ROUND);

    float y = 260;
    // Pairs each caption with the address of a generator field, so the loop can store the new
    // label there. UpdateUI writes to these labels, so they must be set before the generator
    // starts.
    for (const auto& [caption, label] : {std::pair{"Stufe", &generator.LevelLabel},
                                         {"Erfahrung", &generator.ExpLabel},
                                         {"Leben", &generator.HPLabel},
                                         {"Nahkampf", &generator.MeleeLabel},
                                         {"Fernkampf", &generator.RangeLabel},
                                         {"Abwehr", &generator.DefenceLabel},
                                         {"Block", &generator.BlockLabel},
                                         {"Gold", &generator.GoldLabel}}) {
        // Caption and figure share one box; their left and right alignment keeps them apart.
        AddText(card, caption, CAPTION, anchor::CENTRE, {200, y}, {380, 58});
        *label = AddText(card, "", FIGURE, anchor::CENTRE, {200, y}, {380, 58});
        y -= 58;
    }
    AddItemRow(card, {-360, -250}, Hero::INVENTORY_SLOTS,
               [&generator] { return generator.hero->inventory.items(); });
}

void AddEnemy(Object& card, const QuestGenerator& generator, int index) {
    Object& enemy = AddBox(card, "Enemy", anchor::CENTRE, {(index - 1) * 270, 20}, {});
    AddImage(enemy, "prototypes/things/enemy", anchor::CENTRE, {0, 70}, 1.5f);
    Label& stats = AddText(enemy, "", {.size = 34, .color = palette::INK, .markup = true}, anchor::CENTRE,
                           {0, -85}, {260, 150});
    // Hangs on the card and not on the enemy's box, which it switches on and off itself. The index
    // is copied, since the parameter ends with this call.
    KeepUpToDate(card, [&, index] {
        const auto& quest = generator.currentQuest;
        // Beaten enemies are erased from the list, so the others move up and the places empty from
        // the right.
        enemy.SetActive(quest && index < std::ssize(quest->enemies));
        // Leaves before the lookup below, which would be out of range without such an enemy.
        if (!enemy.Active()) return;
        const Enemy& each = quest->enemies[index];
        stats.text = fmt::format("<b>Leben {}</b>\nAngriff {} / {}\nSchutz {} / {}", each.health,
                                 each.meleeAttack, each.rangeAttack, each.defence, each.block);
    });
}

void AddQuestCard(Object& canvas, const QuestGenerator& generator) {
    Object& card = AddCard(canvas, "QuestCard", anchor::CENTRE, {455, 10}, {860, 640});
    Label& seeds = AddText(card, "", {.size = 48, .color = palette::INK, .bold = true}, anchor::CENTRE,
                           {0, 250}, {780, 80});
    Label& note =
        AddText(card, "", {.size = 46, .color = palette::INK_TINT}, anchor::CENTRE, {0, 20}, {700, 200});
    Label& reward =
        AddText(card, "", {.size = 42, .color = palette::INK, .alignment = anchor::LEFT, .markup = true},
                anchor::CENTRE, {-85, -235}, {600, 120});
    for (int i = 0; i < MOST_ENEMIES; ++i) AddEnemy(card, generator, i);
    // Refers to the optional itself and not to the quest in it, so the functions below also see
    // quests generated later.
    const auto& quest = generator.currentQuest;
    AddItemRow(card, {280, -250}, MOST_REWARDS, [&quest] { return quest ? quest->itemRewards : Items{}; });
    KeepUpToDate(card, [&] {
        seeds.text = fmt::format("Samen: {}   Wert: {}", generator.seedCount, generator.seed);
        // The note shares its space with the enemies, so it stays blank while there is still
        // something to do.
        note.text = !quest              ? "Sammle drei Samen und erzeuge daraus eine Quest."
                    : quest->Validate() ? "Kein Gegner ist im Weg."
                                        : "";
        reward.text = quest ? fmt::format("<b>Belohnung</b>\n{} Gold, {} Erfahrung", quest->goldReward,
                                          quest->experienceReward)
                            : "";
    });
}

}  // namespace

void BuildQuest(Object& scene) {
    AddCamera(scene, palette::MEADOW_TINT);
    Object& canvas = AddPrototypeScreen(scene, "Quest", Backdrop::MEADOW);
    auto& generator = canvas.Add<QuestGenerator>();
    // The hero comes before the cards, because the item row reads its inventory through the
    // generator.
    generator.hero = AddHero(scene);
    generator.AllRewardItems = RewardItems();
    AddHeroCard(canvas, generator);
    AddQuestCard(canvas, generator);

    constexpr float ROW = -425;
    float x = -795;
    // These add 6, 12, 31 and 1 to the seed. The same button may be pressed repeatedly, and three
    // presses in total are enough for a quest.
    for (const int seed : {7, 13, 57, 111}) {
        AddActionButton(canvas, fmt::format("AddSeed:{}", seed), "", fmt::format("Samen\n{}", seed),
                        tone::FOREST, {x, ROW}, 190, Bind(generator, &QuestGenerator::AddSeed, seed));
        x += 200;
    }
    // Clears the seeds but leaves the current quest, which can still be started.
    AddActionButton(canvas, "ResetSeed", "delete", "Leeren", tone::CORAL, {60, ROW}, 290,
                    Bind(generator, &QuestGenerator::ResetSeed));
    AddActionButton(canvas, "GenerateQuest", "casino", "Erzeugen", tone::SEA, {390, ROW}, 350,
                    Bind(generator, &QuestGenerator::GenerateQuest));
    AddActionButton(canvas, "StartQuest", "play_arrow", "Starten", tone::BERRY, {730, ROW}, 310,
                    Bind(generator, &QuestGenerator::StartQuest));
}

}  // namespace kiro::prototypes
