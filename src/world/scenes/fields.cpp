/*
 * Furnishes the stretch from x = 192 to the world's east end at 238 with corn, a farm, an orchard
 * and the number signs, and sows a meadow that runs on past the seam. Each helper works alone on
 * the planes of the WorldSet that AddFields hands on. Places are mostly plain world coordinates,
 * so things that belong together have to be moved together.
 */
#include "app/navigation/main_menu.h"
#include "app/widgets/motions.h"
#include "app/widgets/palette.h"
#include "world/entries/game123_entry.h"
#include "world/scenes/critters.h"
#include "world/scenes/regions.h"

namespace kiro::world {

using namespace engine;

namespace {

// The spot is placed from return_x::NUMBER_SIGNS, so the signs follow when that value changes. A
// tap goes to the entry, which holds the call to the menu in invokeMethod.
void AddNumberSigns(const WorldSet& set) {
    Object& spot = set.touchable.Spot("Game123Entry", {return_x::NUMBER_SIGNS + 2.8f, WAYSIDE_Y});
    AddShadow(spot, 4);
    Hop(AddArt(spot, "fields/sign_one", {-1.3f, 0}, 0.95f).SetAngle(6), 0.12f, 4);
    Hop(AddArt(spot, "fields/sign_two", {0, 0}, 1.12f), 0.12f, 4);
    Hop(AddArt(spot, "fields/sign_three", {1.3f, 0}).SetAngle(-6), 0.12f, 4);
    // The glints and the taps share this rectangle, so the sparkle marks just the part that
    // answers.
    const Rect area{{-2.2f, 1.2f}, {2.2f, 3.4f}};
    AddGlints(spot, area);
    auto& entry = spot.Add<Game123Entry>();
    entry.invokeMethod += Bind(set.menu, &MainMenu::Open123Game);
    Tappable(spot, area).clicked += Bind(entry, &Game123Entry::Open);
}

void AddCornfield(const WorldSet& set) {
    const Plane behind = set.buildings.Behind();
    // The first and last points lie at the height of the band's lower edge, so the corn tapers to
    // nothing at 196 and 209. Change these together with the band's range below.
    const Edge corn = Hills({{196, HORIZON_Y - 0.1f}, {200, -0.75f}, {205, -0.85f}, {209, HORIZON_Y - 0.1f}});
    behind.Band({196, 209}, corn, Level(HORIZON_Y - 0.1f), palette::SUN);
    set.buildings.Strew(
        {"fields/wheat"},
        {.along = {199.3f, 207}, .bottom = -1.8f, .top = -1.7f, .spacing = 1.1f, .sway = 2.5f});
    Sway(set.props.Stand("fields/scarecrow", {202.8f, WAYSIDE_Y}), 2);
    // The sails are added to the mill itself, 4.15 above its origin, and so go with it when it is
    // moved.
    Spin(AddArt(set.buildings.Stand("fields/windmill", {196.6f, HOUSES_Y}, 1.05f), "fields/windmill_sails",
                {0, 4.15f}),
         16);
}

void AddFarm(const WorldSet& set) {
    set.buildings.Stand("fields/barn", {210.2f, HOUSES_Y}, 0.92f);
    set.props.Stand("fields/hay", {206.9f, WAYSIDE_Y}, 0.9f);
    Object& tractor = Pulse(set.props.Stand("fields/tractor", {216.8f, WAYSIDE_Y}), {1, 1.012f}, 0.24f);
    AnswersTaps(tractor, answer::Rumble(tractor, 0.06f, 1.2f), "tractor");
    // The smoke has its own world position and does not hang from the tractor at 216.8; move both
    // together.
    AddSmoke(set.props, {217.95f, 0.5f});
    for (const float x : {214.2f, 219.6f, 222.48f}) set.buildings.Put("nature/fence", {x, HOUSES_Y + 0.05f});

    const Plane& front = set.foreground;
    Sway(front.Wander("fields/pig", {207.5f, -4.2f}, 2.5f, 8, 0.9f), 1.5f, 0.6f);
    Object& hen = Sway(front.Wander("fields/hen", {213.6f, -3.9f}, 4, 11, 0.9f), 4, 0.5f);
    // The chicks hang from the hen's parent, so they keep her company without taking on her own
    // sway.
    for (const float x : {-0.9f, -1.5f, -2.1f})
        Hop(AddArt(*hen.Parent(), "fields/chick", {x, 0}, 0.8f), 0.1f, 0.8f);
    for (const Vec2& at : {Vec2{198.5f, -3.9f}, Vec2{199.9f, -4.3f}, Vec2{201.4f, -3.8f}})
        front.Stand("fields/pumpkin", at, 0.8f);
    front.Put("fields/vegetable_bed", {222.5f, -3.9f});
}

void AddOrchard(const WorldSet& set) {
    Sway(set.buildings.Stand("nature/apple_tree", {221.6f, HOUSES_Y}), 0.6f, 7);
    Sway(set.buildings.Stand("nature/cherry_tree", {236.3f, HOUSES_Y}, 1.05f), 0.6f, 6);
    set.props.Stand("fields/beehive", {224.6f, WAYSIDE_Y});
    for (const Vec2& at : {Vec2{223.6f, 0.5f}, Vec2{231.5f, -3.3f}})
        Bob(set.foreground.Wander("nature/bee", at, 2.2f, 2.7f, 0.7f), {0, 0.2f}, 0.9f);
    // Here y is no height but the scale: the first flower stands at x = 232.7 and is drawn at
    // 0.85.
    for (const Vec2& foot : {Vec2{232.7f, 0.85f}, Vec2{233.7f, 1.1f}, Vec2{234.6f, 0.75f}}) {
        Sway(set.props.Put("nature/sunflower", {foot.x, WAYSIDE_Y}, foot.y), 3);
    }
    Sway(set.buildings.Put("inland/kite", {225.8f, HOUSES_Y}, 1.2f), 4, 5);
    Hop(set.foreground.Stand("nature/rabbit", {228.5f, -4.1f}, -0.75f));
    set.foreground.Put("nature/mushrooms", {235.5f, -3.9f});
    AddButterfly(set.foreground, {194, -3.3f});
}

/// Flowers and grass along the meadow, which runs on across the seam to the mountain.
void AddMeadowFlowers(const WorldSet& set) {
    // The west end is shifted by one turn of the world, so that the stretch is unbroken across the
    // seam: 192 - 260 + 1.5 = -66.5, which is the same place as 193.5. The east end lies 4 past
    // the start of the mountain at 40.
    const layout::Stretch meadow{layout::FIELDS.west - layout::WORLD.Length() + 1.5f, 44};
    set.ground.Strew({"nature/clover", "nature/tuft", "nature/light_tuft"},
                     {.along = meadow, .bottom = -4.4f, .top = -3.15f, .spacing = 1.25f, .scale = 0.6f});
    set.buildings.Strew({"nature/tuft"},
                        {.along = meadow, .bottom = -1.9f, .top = -1.8f, .spacing = 2.6f, .scale = 0.55f});
    set.foreground.Strew(
        {"nature/daisies", "nature/tuft", "nature/tulips", "nature/light_tuft", "nature/cornflowers"},
        {.along = meadow, .bottom = -5.45f, .top = -5.1f, .spacing = 1.2f, .scale = 0.85f, .sway = 3.5f});
    // The larger plants have a stretch of their own, from -64.5 to 48, and stand 6 apart.
    set.foreground.Strew(
        {"nature/bush", "nature/berry_bush", "nature/stones", "nature/rose_bush"},
        {.along = {meadow.west + 2, 48}, .bottom = -5.75f, .top = -5.55f, .spacing = 6, .scale = 1});
}

}  // namespace

void AddFields(const WorldSet& set) {
    AddCornfield(set);
    AddFarm(set);
    AddOrchard(set);
    AddNumberSigns(set);
    AddMeadowFlowers(set);
}

}  // namespace kiro::world
