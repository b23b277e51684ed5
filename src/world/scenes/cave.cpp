/*
 * Furnishes the cave and the ground around it. AddCave hands the planes and parents of a WorldSet
 * to its helpers: the rock pillar goes to the foreground, buried things to the ground, and the
 * lamp, the bat and the pipe under `touchable`, each with a component, its sounds and a tap area.
 * References, clips and callbacks are wired while building, so a later tap needs nothing more from
 * here. Heights are counted from CAVE_CEILING_Y or FLOOR_Y, or given outright in world units.
 */
#include "app/navigation/main_menu.h"
#include "app/widgets/motions.h"
#include "app/widgets/palette.h"
#include "engine/graphics/sprite_renderer.h"
#include "world/entries/pipe_game_entry.h"
#include "world/gimmicks/animals.h"
#include "world/gimmicks/lampe_underground.h"
#include "world/scenes/regions.h"

namespace kiro::world {

using namespace engine;

using namespace layout;

namespace {

// The pipe, cart, timbers and crystals stand at this height, so it has to agree with the floor
// that the ground itself draws.
constexpr float FLOOR_Y = -12.4f;

// Half alpha is set here, so callers choose only the hue.
Object& AddGlow(Object& parent, Vec2 at, float scale, Color color) {
    return AddArt(parent, "cave/glow", at, scale, color.WithAlpha(0.5f));
}

// The chain hangs from the spot, 0.3 above the ceiling line, and takes both lamps along as it
// sways, while the painting belongs to the spot itself and stays still. `LampeAn` is an empty
// parent, so that this one reference covers the glow and the lit lamp together.
void AddLamp(const WorldSet& set) {
    Object& spot = set.touchable.Spot("LampeUnderground", {173, CAVE_CEILING_Y + 0.3f});
    Object& chain = Sway(spot.AddChild("Chain"), 2.5f);
    auto& lamp = spot.Add<LampeUnderground>();
    lamp.LampeAus = AddArt(chain, "cave/lamp_dark");
    lamp.LampeAn = chain.AddChild("Lit");
    AddGlow(*lamp.LampeAn, {0, -2.5f}, 2, palette::SUN);
    AddArt(*lamp.LampeAn, "cave/lamp_lit");
    AddArt(spot, "cave/cave_painting", {0, -4}, 0.8f, WHITE.WithAlpha(0.7f));
    lamp.audioSource = spot.Add<AudioSource>();
    lamp.soundAn = GimmickSound("lamp_on");
    lamp.soundAus = GimmickSound("lamp_off");
    // Measured from the spot and not from the chain, so the area stays put while the lamp swings
    // inside it.
    Tappable(spot, {{-0.8f, -3.2f}, {0.8f, -1.2f}});
}

// One tap is answered by a flight of 3.6 seconds. The sleeping and the awake bat are separate
// objects, which the clip swaps at 0 and back at 3.4. Reset follows at 3.55, still inside the
// clip; whoever changes the times should keep this order of swap, Reset and end.
void AddBat(const WorldSet& set) {
    Object& spot = set.touchable.Spot("Fledermaus", {166.6f, CAVE_CEILING_Y + 0.05f});
    AddGlow(spot, {0, -1}, 0.8f, palette::BERRY_TINT);
    Object& asleep = Sway(AddArt(spot, "cave/bat_asleep"), 4, 3);
    Object& awake = spot.AddChild("Awake", Vec2{0, -1.1f});
    for (const float side : {-1.f, 1.f})
        Pulse(AddArt(awake, "cave/bat_wing", {0.15f * side, -0.3f}, side), {0.7f, -0.6f}, 0.28f);
    AddArt(awake, "cave/bat");
    // The clip shows this bat only in flight; left active, it would hang beside the sleeping one
    // from the start.
    awake.SetActive(false);

    auto& bat = spot.Add<Fledermaus>();
    bat.audioSource = spot.Add<AudioSource>();
    bat.sound = GimmickSound("bat");
    // The awake bat starts at 180 degrees, upside down like the sleeper it replaces, rights itself
    // within 0.4 seconds and is back at 180 and at its starting point when the sleeper reappears
    // at 3.4.
    bat.animator = spot.Add<Animator>().AddOneShot(
        "Show",
        Clip{3.6f}
            .Show(asleep, {{0, false}, {3.4f, true}})
            .Show(awake, {{0, true}, {3.4f, false}})
            .Move(awake, {{0, {}}, {0.6f, {0, -0.9f}}, {1.4f, {-3, -0.3f}}, {2.5f, {3, -1}}, {3.4f, {}}})
            .Turn(awake, {{0, 180}, {0.4f, 0}, {1, 14}, {2, -14}, {3, 0}, {3.4f, 180}})
            .At(0.1f, Bind(bat, &Fledermaus::PlaySound))
            .At(3.55f, Bind(bat, &Fledermaus::Reset)));
    // The area belongs to the resting place and does not follow the bat, which flies up to 3 units
    // to either side.
    Tappable(spot, {{-0.8f, -1.9f}, {0.8f, 0}}).clicked += Bind(bat, &Fledermaus::Toggle);
}

void AddPipe(const WorldSet& set) {
    Object& spot = set.touchable.Spot("PipeGameEntry", {return_x::PIPE - 2, FLOOR_Y});
    AddShadow(spot, 3);
    Object& pipe = AddArt(spot, "cave/pipe");
    Object& valve = AddArt(pipe, "cave/valve", {0, 3});
    const Rect area{{-2.1f, 0}, {1.2f, 4.6f}};
    AddGlints(spot, area);

    auto& entry = spot.Add<PipeGameEntry>();
    // The valve is a child of the pipe and swells with it. It turns 240 degrees in 1.2 seconds,
    // 200 a second, then the loop starts again at 0: the jump goes unseen only on a drawing that
    // repeats every 120 degrees.
    entry.anim = spot.Add<Animator>(
        Clip{1.2f}
            .Loop()
            .Squash(pipe,
                    {{0, {1, 1}}, {0.3f, {1.02f, 1}}, {0.6f, {1, 1}}, {0.9f, {1.02f, 1}}, {1.2f, {1, 1}}})
            .Easing(Ease::LINEAR)
            .Turn(valve, {{0, 0}, {1.2f, -240}}));
    // The entry gets the object that carries the particles. At 34 drops a second and 0.45 seconds
    // of life, about 15 are in the air at once.
    entry.emitter = AddParticles(pipe, {-1.5f, 1.9f},
                                 {.sprites = {Art("sea/drop")},
                                  .colors = {palette::SEA_TINT, WHITE},
                                  .perSecond = 34,
                                  .area = {0.4f, 0, 0},
                                  .direction = -UP,
                                  .spread = 6,
                                  .life = {0.45f},
                                  .size = {0.2f, 0.34f},
                                  .gravity = {0, -9, 0},
                                  .fade = 0.1f})
                        .Owner();
    entry.audioSource = spot.Add<AudioSource>();
    entry.openSound = GimmickSound("pipe_opens");
    entry.invokeMethod += Bind(set.menu, &MainMenu::OpenPipegame);
    Tappable(spot, area).clicked += Bind(entry, &PipeGameEntry::Activate);
}

// Glow and drawing grow together: at a scale of 0.7 the glow sits 0.42 above the foot and measures
// 0.525. The art's path also serves as the name of the spot.
void AddShining(const Plane& plane, const std::string& art, Vec2 at, float scale, Color light) {
    Object& spot = plane.Spot(art, at, 2);
    Pulse(AddGlow(spot, {0, 0.6f * scale}, 0.75f * scale, light), {1.25f, 1.25f}, 3.5f);
    AddArt(spot, art, {}, scale);
}

/// The pillar of rock behind which the sea ends and the cave begins.
void AddCaveMouth(const Plane& front) {
    // Outline and decoration are offsets from the cave's western edge, so the pillar moves with it
    // as a whole. It is narrowest at -11, 0.8 wide, and spreads to 3.6 at its foot.
    const float x = CAVE.west;
    front.Polygon(Rounded({{x - 1, -5.1f},
                           {x + 1, -5.1f},
                           {x + 1.7f, -7},
                           {x + 0.5f, -8.4f},
                           {x + 0.4f, -11},
                           {x + 0.9f, -13},
                           {x + 1.6f, -18},
                           {x - 2, -18},
                           {x - 0.9f, -13},
                           {x - 0.4f, -11},
                           {x - 0.5f, -8.6f},
                           {x - 1.4f, -7}}),
                  palette::STONE_SHADE, palette::INK_TINT);
    for (const Vec2& at : {Vec2{x, -6.9f}, Vec2{x - 0.1f, -14.6f}}) front.Put("sea/ledges", at);
    front.Put("sea/ledges", {x, -10.2f}, -0.6f);
    front.Put("sea/starfish", {x - 0.1f, -8.3f}, 0.7f);
    Sway(front.Put("sea_floor/kelp", {x - 1, -13.6f}, 0.7f));
    AddShining(front, "cave/violet_crystals", {x + 1.1f, -13.7f}, 0.7f, palette::BERRY_TINT);
}

void AddBuriedThings(const Plane& ground) {
    ground.Put("cave/fossil", {169, -14.9f});
    ground.Put("cave/fossil", {113, -10}, 1.1f).SetAngle(12);
    ground.Put("cave/burrow", {179.5f, -14.8f}, 0.9f);
    ground.Put("cave/burrow", {196.5f, -8.3f});
    for (const Vec2& at : {Vec2{164.5f, -6.3f}, Vec2{182, -6.3f}, Vec2{191, -14.8f}, Vec2{114, -6.5f}}) {
        Pulse(ground.Put("cave/worm", at, 0.85f), {1.12f, 0.92f}, 1.6f);
    }
    for (const Vec2& at : {Vec2{174.5f, -15.1f}, Vec2{170.5f, -6.3f}, Vec2{195, -12}, Vec2{114.5f, -13.6f}})
        ground.Put("cave/ammonite", at, 0.8f);
    for (const float x : {167.f, 175.6f, 192.3f, 199.f, 111.f})
        ground.Put("cave/roots", {x, SURFACE_BOTTOM_Y + 0.15f}, 0.8f);
    ground.Strew({"sea/pebbles"}, {.along = {163, 202}, .bottom = -15.7f, .top = -13.9f, .spacing = 2.6f});
    // This strip and the next reach above FLOOR_Y. They can do so because they lie at 106 to 116
    // and from 193.5 on, clear of the furniture between 162 and 185.
    ground.Strew({"sea/pebbles"}, {.along = {106, 116}, .bottom = -15.5f, .top = -7, .spacing = 1});
    ground.Strew({"sea/pebbles"}, {.along = {193.5f, 202}, .bottom = -13.5f, .top = -9.5f, .spacing = 1.5f});
}

}  // namespace

void AddCave(const WorldSet& set) {
    AddCaveMouth(set.foreground);
    AddBuriedThings(set.ground);
    AddLamp(set);
    AddBat(set);
    AddPipe(set);

    const Plane& back = set.buildings;
    // The sine of the position varies the size between 0.8 and 1.4, the same on every run: 168
    // gives 0.80 and 176 gives 1.12.
    for (const float x : {162.8f, 168.f, 176.f, 182.6f})
        back.Behind().Put("cave/stalagmites", {x, FLOOR_Y + 0.1f}, 1.1f + 0.3f * std::sin(x));
    // Set 0.2 into the rock, so that no gap shows under the ceiling line.
    for (const float x : {163.4f, 168.9f, 176.6f, 182.f, 184.6f})
        back.Put("cave/stalactites", {x, CAVE_CEILING_Y + 0.2f}, 0.75f + 0.2f * std::sin(x));
    back.Put("cave/timbers", {173, FLOOR_Y}, 0.98f);
    set.props.Put("cave/mine_cart", {168.4f, FLOOR_Y}, 0.9f);
    Bob(back.Put("cave/spider", {183.3f, CAVE_CEILING_Y + 0.3f}), {0, 0.2f}, 4);
    AddShining(set.props, "cave/green_crystals", {162.6f, FLOOR_Y}, 1, palette::LAGOON);
    AddShining(set.props, "cave/glow_mushrooms", {164.8f, FLOOR_Y}, 0.9f, palette::SEA_TINT);
    AddShining(set.props, "cave/violet_crystals", {182, FLOOR_Y}, 1.15f, palette::BERRY_TINT);
    AddShining(set.props, "cave/glow_mushrooms", {184.6f, FLOOR_Y}, 0.8f, palette::SEA_TINT);
    // With 7 new lights a second that live 3 to 4 seconds, between 21 and 28 float about once the
    // cave has filled.
    AddParticles(set.props.Spot("Glow-worms", {CAVE.Centre(), -9.8f}, 20), {},
                 {.colors = {palette::SUN_TINT, palette::LAGOON_TINT},
                  .perSecond = 7,
                  .area = {26, 3.4f, 0},
                  .spread = 180,
                  .speed = {0.1f, 0.25f},
                  .life = {3, 4},
                  .size = {0.05f, 0.11f}});
}

}  // namespace kiro::world
