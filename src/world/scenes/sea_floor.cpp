/*
 * Fills the sea floor from the back to the front: distant reefs, light and bubbles in the water
 * plane, then wreck, corals and animals, then a fringe of plants in the foreground. Most of it is
 * decoration with looping motions. The fish and the treasure chest are touchable and carry
 * components that get their animators, sprites and sounds here. Tapping the chest also opens the
 * games menu.
 */
#include "app/navigation/main_menu.h"
#include "app/widgets/motions.h"
#include "engine/graphics/sprite_renderer.h"
#include "world/entries/schatz_kiste.h"
#include "world/gimmicks/animals.h"
#include "world/scenes/critters.h"
#include "world/scenes/regions.h"

namespace kiro::world {

using namespace engine;

namespace {

// The height of the sea bed. What stands on it is placed relative to this, so the bed can be moved
// as a whole.
constexpr float BED_Y = -12.35f;

void AddFish(const WorldSet& set, const std::string& art, Vec2 at, float distance) {
    constexpr float BIG = 1.9f;
    // Three nested objects share the motion: the way patrols, the fish changes its size and the
    // art sways. On a single object these clips could get in each other's way.
    Object& way = set.touchable.Spot("Water", at).AddChild("Way");
    Object& object = way.AddChild("Fish");
    Sway(AddArt(object, art, {}, 0.9f), 5, 1.3f);
    // The time grows with the distance, so all fish swim equally fast, about 0.45 units a second:
    // 4 units take 8.8 s.
    Patrol(way, distance, distance * 2.2f);
    Tappable(object, Rect::Around({}, {1.6f, 1.3f}));

    auto& fish = object.Add<Fish>();
    // Each clip starts at the size where the other ends, so they have to alternate or the size
    // would jump. Growing overshoots to 2.15 and dips to 1.8 before it settles at 1.9; shrinking
    // dips to 0.8 before 1.
    fish.animator =
        object.Add<Animator>()
            .AddTriggered("Big", Clip{0.6f}.Scale(
                                     object, {{0, 1}, {0.3f, BIG + 0.25f}, {0.45f, BIG - 0.1f}, {0.6f, BIG}}))
            .AddTriggered("Small", Clip{0.5f}.Scale(object, {{0, BIG}, {0.3f, 0.8f}, {0.5f, 1}}));
    fish.audioSource = object.Add<AudioSource>();
    fish.soundBig = GimmickSound("fish_big");
    fish.soundSmall = GimmickSound("fish_small");
}

void AddChest(const WorldSet& set) {
    Object& spot = set.touchable.Spot("SchatzKiste", {return_x::GAMES + 2.6f, BED_Y - 0.1f});
    auto& chest = spot.Add<SchatzKiste>();
    // Added before the chest so that it lies behind it, and switched off at first.
    chest.srShine = Spin(AddArt(spot, "sea_floor/chest_shine", {0, 1.4f}, 1.3f), 14).Get<SpriteRenderer>();
    chest.srShine->SetEnabled(false);
    AddShadow(spot, 3);
    chest.sr = Hop(AddArt(spot, "sea_floor/chest"), 0.07f, 4).Get<SpriteRenderer>();
    chest.openSprite = Art("sea_floor/open_chest");
    // The glints and the tap area share one rectangle, so the chest glitters where it can be
    // tapped.
    const Rect area = Upright(2.6f, 2.1f);
    AddGlints(spot, area);
    Button& button = Tappable(spot, area);
    button.clicked += Bind(chest, &SchatzKiste::Trigger);
    // One tap does both: it triggers the chest and opens the menu.
    button.clicked += Bind(set.menu, &MainMenu::OpenGamesFromWorld);
}

void AddDepths(const Plane& water) {
    // Gives five reefs, from 123 to 155.8. The two in the middle, at 139.4 and 147.6, are mirrored
    // and larger.
    for (float x = 123; x < 158; x += 8.2f)
        water.Put("sea_floor/far_reef", {x, BED_Y + 0.1f}, x < 135 || x > 150 ? 0.9f : -1.1f);
    for (float x = 123; x < 159; x += 6.5f) Sway(water.Put("sea/sunbeam", {x, -3.6f}), 3, 9);
    for (const float x : {126.f, 134.5f, 145.f, 153.f}) {
        // At 1.2 bubbles a second that live for 5.5 s, each spring has six or seven on their way.
        AddParticles(water.Spot("Spring", {x, BED_Y}, 8), {},
                     {.sprites = {Art("sea/bubble")},
                      .perSecond = 1.2f,
                      .area = {0.8f, 0, 0},
                      .spread = 6,
                      .speed = {1, 1.5f},
                      .life = {5.5f},
                      .size = {0.14f, 0.36f},
                      .fade = 0.15f});
    }
}

void AddReef(const WorldSet& set) {
    const Plane& back = set.buildings;
    back.Put("sea_floor/wreck", {135, BED_Y - 0.1f});
    back.Put("sea_floor/reef_rock", {127.6f, BED_Y}, 0.9f);
    back.Put("sea_floor/reef_rock", {150.6f, BED_Y}, -1.1f);
    for (const float x : {120.2f, 125.4f, 130.2f, 139.6f, 147.2f, 153.4f, 157.6f}) {
        // The sine of x varies the size between 0.75 and 1.25, the same in every run and never
        // mirrored.
        Sway(back.Put("sea_floor/kelp", {x, BED_Y + 0.05f}, 1 + 0.25f * std::sin(x)), 4, 5);
    }

    const Plane& props = set.props;
    props.Put("sea_floor/branch_coral", {128.9f, BED_Y - 0.1f}, 0.9f);
    props.Put("sea_floor/branch_coral", {155.4f, BED_Y - 0.1f}, -1.1f);
    props.Put("sea_floor/tube_coral", {126.3f, BED_Y - 0.1f}, 0.8f);
    props.Put("sea_floor/tube_coral", {148.6f, BED_Y - 0.1f});
    props.Put("sea_floor/anchor", {140.6f, BED_Y - 0.1f}, 0.8f).SetAngle(-16);
    Pulse(props.Put("sea_floor/octopus", {150.9f, BED_Y + 1.4f}, 0.85f), {1.08f, 0.94f});
    // Bobbing moves the seahorse and swaying turns it, so both can work on one object.
    Sway(Bob(props.Put("sea_floor/seahorse", {129.8f, -9.3f}, 0.8f), {0, 0.25f}), 6);
    for (const Vec2& at : {Vec2{125.5f, -7.3f}, Vec2{155.6f, -7.6f}, Vec2{157.2f, -8.9f}}) {
        Pulse(Bob(props.Put("sea/jellyfish", at, 0.75f), {0, 0.45f}, 5), {0.88f, 1.08f}, 1.7f);
    }
    Sway(back.Wander("sea/shoal", {137, -7.6f}, 13, 19));
    Sway(back.Wander("sea/turtle", {127, -6.4f}, 20, 36, 0.95f), 4);

    const Plane& front = set.foreground;
    Object& crab = Sway(front.Wander("sea/crab", {131, -14.2f}, 4, 7, 0.8f), 4, 0.35f);
    AnswersTaps(crab, answer::Scuttle(crab, 0.3f), "crab");
    // `Strew` takes the arts in turn, so naming the pebbles twice makes them every second piece.
    set.ground.Strew({"sea/pebbles", "sea/shell", "sea/pebbles", "sea/starfish"},
                     {.along = {121, 158}, .bottom = -14.5f, .top = -13.2f, .spacing = 1.7f, .scale = 0.8f});
    front.Strew({"sea_floor/anemone", "sea_floor/kelp", "sea_floor/tube_coral", "sea_floor/reef_rock",
                 "sea_floor/branch_coral", "sea_floor/kelp"},
                {.along = {120.5f, 158.5f},
                 .bottom = -16.1f,
                 .top = -15.6f,
                 .spacing = 1.7f,
                 .scale = 0.8f,
                 .sway = 1.5f});
}

}  // namespace

void AddSeaFloor(const WorldSet& set) {
    AddDepths(set.water);
    AddReef(set);
    AddChest(set);
    AddFish(set, "sea/striped_fish", {125.5f, -8.8f}, 4);
    AddFish(set, "sea_floor/violet_fish", {131, -7.6f}, 6);
    AddFish(set, "sea_floor/puffer_fish", {140, -8.9f}, 3.5f);
    AddFish(set, "sea/yellow_fish", {145.5f, -7.2f}, 5);
    AddFish(set, "sea/striped_fish", {152, -8.4f}, 3);
}

}  // namespace kiro::world
