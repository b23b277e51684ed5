/*
 * Builds the scene in which a round is played: backgrounds, card table, tug of war, and each
 * player's countdown and verdict. The builders hand the objects they make to LevelGenerator,
 * ProgressManager and GUIMenu, which run the round with them. Card and holder builders are stored
 * as templates, for the generator to make its cards and holders from. The animals must be chosen
 * before the scene is built, because the rope takes its colours and faces from them here.
 */
#include "games/race/game123_sound_manager.h"
#include "games/race/menus/game123_menu.h"
#include "games/race/round/gui_menu.h"
#include "games/race/round/input_controller.h"
#include "games/race/round/level_generator.h"
#include "games/race/round/progress_manager.h"
#include "games/race/scenes/props.h"
#include "games/race/scenes/scenes.h"

namespace kiro::race {
namespace {

/// From the top of a half down to the row in which the cards start.
constexpr float CARD_ROW = -390;
// Each bar has this full size too, so that its vertical scale is the player's share.
constexpr Vec2 ROPE{44, 760};

/// Keeps its object where the two bars of the tug of war meet.
class Knot : public Component {
public:
    explicit Knot(Object& bottomBar) : bar(bottomBar) {}

private:
    // At an even score the bar's scale is 0.5 and the knot sits at 380 of 760; after one win for
    // the bottom player it sits at 0.67, about 509. It follows the bar through the whole pull
    // without a tween of its own. This holds because the bar's unscaled height is 1.
    void OnLateFrame() override { Owner().localPosition.y = ROPE.y * bar->localScale.y; }

    Ref<Object> bar;
};

// Sizes are in world units, as the table's scale turns them into canvas units. The touch area is a
// little larger than the picture, so a touch on the card's rim counts too.
void BuildCard(Object& object) {
    constexpr Vec2 PICTURE{1.72f};
    constexpr Vec2 CARD{1.9f};
    object.name = "Card";
    auto& card = object.Add<Card>();
    card.picture = AddBox(object, "Picture", anchor::CENTRE, {0, 0}, PICTURE).Add<Image>();
    AddSprite(object, "race/table/card");
    card.col = object.Add<TouchArea>(Rect::Around({0, 0}, CARD));
    card.wrongMark = object.AddChild("Wrong", Vec3{0.72f, 0.72f, 0});
    AddSprite(*card.wrongMark, "race/table/wrong");
    card.wrongMark->SetActive(false);
}

void BuildHolder(Object& object) {
    // A placed card takes its size from this; the holder's own picture is drawn at its natural size.
    constexpr float SCALE = 3.1f;
    auto& holder = object.SetScale(SCALE).Add<Holder>();
    // Undoes the holder's scale: 3.1 times 1 / 3.1 is 1.
    holder.face = object.AddChild("Face").SetScale(1 / SCALE).Add<SpriteRenderer>();
    // The picture for number 1 lands at index 0, so a holder's number is one more than its index
    // here.
    for (int number = 1; number <= PictureSets::MOST_CARDS; ++number) {
        holder.faces.emplace_back(fmt::format("race/table/holder_{}", number));
    }
}

void AddTable(Object& canvas) {
    Object& table = canvas.AddChild("Table").SetScale(ART_PER_WORLD_UNIT);
    table.Add<InputController>();
    auto& generator = table.Add<LevelGenerator>();
    // The generator needs all three templates before it deals. What it makes becomes a child of
    // the table and so takes on the table's scale.
    generator.cardTemplate = BuildCard;
    generator.holderTemplate = BuildHolder;
    generator.cardOriginTemplate = [](Object& marker) { AddSprite(marker, "race/table/marker"); };
}

void AddTugOfWar(Object& canvas, ProgressManager& progress) {
    Object& rope = AddBox(canvas, "TugOfWar", anchor::RIGHT, {-86, 0}, ROPE);
    AddFill(rope, "Rim", Margins::All(-9)).Add<Panel>(palette::PAPER, Panel::ROUND).shadow = SHADOW;
    for (Orientation player : BOTH_PLAYERS) {
        const AnimalLook& look = ANIMAL_LOOKS[ProgressManager::AnimalOf(player)];
        const Vec2 end = player == TOP ? anchor::TOP : anchor::BOTTOM;
        Object& bar = AddBox(rope, "Bar", end, {0, 0}, ROPE);
        // With the pivot at the player's own end, scaling moves only the end towards the opponent.
        // The shares add up to 1, so the two bars meet without a gap.
        bar.pivot = end;
        bar.Add<Panel>(look.tone.face);
        progress.bars[player] = bar;

        Object& badge =
            AddBox(rope, "Badge", end, {0, player == TOP ? 60 : -60}, {144, 144}).SetAngle(Facing(player));
        badge.Add<Panel>(look.tone.face, Panel::ROUND);
        AddFill(badge, "Paper", Margins::All(9)).Add<Panel>(palette::PAPER, Panel::ROUND);
        AddFill(badge, "Face", {10, 26, 10, 26}).Add<Image>(look.face);
    }
    // Comes after the loop, which sets the bar that is dereferenced here. The knot is anchored at
    // the rope's bottom, from which the bottom bar grows.
    AddImage(rope, "race/table/knot", anchor::BOTTOM, {0, 0}, 0.9f).Add<Knot>(*progress.bars[BOTTOM]);
}

Label& AddCountdown(Object& half) {
    Object& disc = AddBox(half, "Countdown", anchor::TOP, {0, CARD_ROW}, {140, 140});
    disc.Add<Panel>(palette::CORAL, Panel::ROUND).shadow = SHADOW;
    disc.SetActive(false);
    // The label sits on the disc itself, so switching on the label's owner shows both.
    return disc.Add<Label>("", TextStyle{.size = 104, .color = palette::PAPER, .bold = true});
}

Object& AddPrize(Object& panel) {
    Object& prize = AddFill(panel, "Prize");
    prize.Add<Panel>(palette::SUN_TINT, 44);
    for (float x : {-410.f, 410.f}) {
        Object& cup = AddImage(prize, "race/table/cup", anchor::CENTRE, {x, 0}, 0.72f);
        cup.Add<Animator>(
            Clip{0.8f}.Loop().PosedAt(POSES_PER_SECOND).Turn(cup, {{0, -9}, {0.4f, 9}, {0.8f, -9}}));
    }
    return prize;
}

GUIMenu::Half AddMessages(Object& half) {
    // It covers the places where the cards have started.
    Object& panel = AddCard(half, "Verdict", anchor::TOP, {0, CARD_ROW}, {1030, 200});
    auto& group = panel.Add<CanvasGroup>();
    // Hides the panel with everything in it. The countdown is added to the half instead, so this
    // alpha does not touch it.
    group.alpha = 0;
    // Added before the text, which would otherwise lie under the prize's golden panel.
    Object& prize = AddPrize(panel);
    auto& text =
        AddFill(panel, "Text").Add<Label>("", TextStyle{.size = 104, .color = palette::INK, .bold = true});
    return {.countdown = AddCountdown(half), .winnerImage = group, .text = text, .prize = prize};
}

}  // namespace

void BuildRace(Object& scene) {
    AddMenuSounds(scene);
    scene.AddChild("Sounds").Add<Game123SoundManager>();
    Object& canvas = AddCanvas(scene);
    // The table starts before the score, which forgets a finished match as soon as it has shown it.
    Object& ground = AddFill(canvas, "Ground");
    // The ground already has its place before the table, so what the loop below puts into it still
    // lies behind the cards.
    AddTable(canvas);
    auto& progress = canvas.AddChild("Score").Add<ProgressManager>();
    auto& gui = canvas.Add<GUIMenu>();

    for (Orientation player : BOTH_PLAYERS) {
        Object& half = AddHalf(ground, player);
        for (Animal animal : ANIMALS) {
            Object& home = AddHome(half, animal);
            AddAnimal(home, animal, anchor::BOTTOM, {-660, 34}, 0.72f);
            // All three homes are built for each player; ProgressManager switches on the chosen
            // one when it starts.
            progress.backgrounds[player][animal] = home;
        }
        // A second half, directly on the canvas and after the table, so that the messages lie over
        // the cards.
        gui.halves[player] = AddMessages(AddHalf(canvas, player));
    }
    AddDivider(ground);
    AddTugOfWar(canvas, progress);
    AddBackButton(canvas).clicked += Bind(scene.AddChild("Menu").Add<Game123Menu>(), &Game123Menu::Back);
}

}  // namespace kiro::race
