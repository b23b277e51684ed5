/*
 * Fills the mountain region by handing art to the planes of the `WorldSet`. `AddMountain` places
 * the plain scenery itself and leaves the elephant, the fir and the snowman to helpers, which add
 * a gimmick component and fill its fields by hand. Taps on the elephant and the snowman reach
 * their gimmicks through bound `clicked` handlers, while the fir is given dates.
 */
#include "app/services/seasons.h"
#include "app/widgets/motions.h"
#include "app/widgets/palette.h"
#include "engine/graphics/sprite_renderer.h"
#include "world/gimmicks/animals.h"
#include "world/scenery/winter.h"
#include "world/scenes/critters.h"
#include "world/scenes/regions.h"

namespace kiro::world {

using namespace engine;

namespace {

void AddElephant(const WorldSet& set, Vec2 summit) {
    Object& spot = set.touchable.Spot("ElefantAufBerg", summit);
    // The scale applies to what hangs on the elephant. The notes and the tap area hang on `spot`
    // and use its units: the trunk, at 1.1, 1.8 inside the elephant, lies at about 0.79, 1.3
    // there.
    Object& elephant = spot.AddChild("Elephant").SetScale(0.72f);
    const auto part = [](Object& parent, const std::string& id, Vec2 at, Color tint = WHITE) -> Object& {
        return AddSprite(parent, "world/mountain/elephant_" + id, at, tint);
    };
    // The tinted legs go in before the body and the other pair after it, so that the body comes
    // between the pairs.
    for (const float x : {-0.28f, 0.7f}) part(elephant, "leg", {x, 0.68f}, palette::STONE_TINT);
    part(elephant, "body", {0, 1.12f});
    for (const float x : {-0.62f, 0.36f}) part(elephant, "leg", {x, 0.68f});
    part(elephant, "scarf", {0.72f, 1.28f});
    Object& face = elephant.AddChild("Face", Vec2{0.78f, 1.98f});
    part(face, "ear", {0.52f, 0.1f}).localScale = {-0.72f, 0.92f, 1};
    Object& ear = part(face, "ear", {-0.56f, 0.06f});
    part(face, "head", {});
    Object& trunk = part(face, "trunk", {0.32f, -0.18f});
    auto& notes = AddParticles(spot, {1.4f, 2.1f}, Notes());

    auto& gimmick = spot.Add<ElefantAufBerg>();
    gimmick.audioSource = spot.Add<AudioSource>();
    gimmick.sound = GimmickSound("elephant");
    // Ear and trunk begin and end at 0 degrees in both clips, so the idle loop has no jump at its
    // seam. In `Activate` the notes burst at 0.25 s, as the trunk reaches 32 degrees. `Reset`
    // comes at 1.85 s, after the last key at 1.6 s and still within the clip's 1.9 s.
    gimmick.animator =
        spot.Add<Animator>()
            .AddState("Idle", Clip{4}
                                  .Loop()
                                  .Turn(ear, {{0, 0}, {1, 9}, {2, 0}, {3, 9}, {4, 0}})
                                  .Turn(trunk, {{0, 0}, {2, -14}, {4, 0}}))
            .AddOneShot(
                "Activate",
                Clip{1.9f}
                    .Turn(elephant, {{0, 0}, {0.3f, 16}, {1.1f, 14}, {1.4f, 0}})
                    .Move(elephant, {{0, {}}, {0.3f, {0, 0.14f}}, {1.1f, {0, 0.12f}}, {1.4f, {}}})
                    .Turn(trunk, {{0, 0}, {0.25f, 32}, {0.5f, 22}, {0.75f, 32}, {1.1f, 24}, {1.6f, 0}})
                    .Turn(ear, {{0, 0}, {0.2f, -20}, {0.4f, 12}, {0.6f, -20}, {0.8f, 12}, {1.2f, 0}})
                    .At(0.25f, Bind(notes, &ParticleEmitter::Emit, 5))
                    .At(1.85f, Bind(gimmick, &ElefantAufBerg::Reset)));
    Tappable(spot, {{-1.1f, 0}, {1.7f, 2.2f}}).clicked += Bind(gimmick, &ElefantAufBerg::Animate);
}

void AddSnowman(const WorldSet& set) {
    Object& spot = set.touchable.Spot("Schneemann", {54.6f, WAYSIDE_Y});
    AddShadow(spot, 1.9f);
    Object& look = Sway(AddArt(spot, "mountain/snowman_hat"), 1.5f);
    auto& snowman = spot.Add<Schneemann>();
    // The list begins with the hat, the sprite already on show.
    for (const std::string name : {"hat", "cap", "pot", "crown"})
        snowman.sprites.push_back(Art("mountain/snowman_" + name));
    snowman.spriteRenderer = look.Get<SpriteRenderer>();
    snowman.audioSource = spot.Add<AudioSource>();
    snowman.clip = GimmickSound("snowman");
    Tappable(spot, Upright(2, 3.3f)).clicked += Bind(snowman, &Schneemann::SwitchSnowmann);
}

void AddFirTree(const WorldSet& set) {
    // A range of EVERYWHERE has the strip hold the fir as it holds a touchable spot, not by the
    // width of its art.
    Object& fir = set.props.Put("mountain/snowy_fir", {51.3f, WAYSIDE_Y}, 1, Strip::EVERYWHERE);
    auto& tannenbaum = fir.Add<Tannenbaum>();
    tannenbaum.spriteRenderer = fir.Get<SpriteRenderer>();
    tannenbaum.adventSprite = Art("mountain/advent_fir");
    // The dates are worked out once, when the region is built. `back()` takes the last of the
    // Sundays and needs at least one.
    const Seasons::Advent advent = Seasons::AdventAt(Clock::Get().LocalNow());
    tannenbaum.advent4 = advent.sundays.back();
    tannenbaum.adventEnd = advent.end;
}

}  // namespace

void AddMountain(const WorldSet& set) {
    const Plane behind = set.buildings.Behind();
    behind.Put("mountain/mountain", {48.8f, HOUSES_Y}).localScale.y = 0.94f;
    Sway(set.buildings.Put("mountain/summit_flag", {53, 1.55f}, 0.7f), 4, 1.7f);
    Hop(set.buildings.Put("mountain/goat", {43.6f, 0.14f}, 0.8f), 0.2f, 6);
    AddElephant(set, {47.7f, 2.58f});
    AddFirTree(set);
    AddSnowman(set);

    set.props.Put("nature/fir", {42.4f, HOUSES_Y - 0.05f}, 0.62f);
    set.props.Put("mountain/snowy_fir", {45.4f, HOUSES_Y}, 0.72f);
    set.props.Put("mountain/snowy_fir", {56.6f, HOUSES_Y}, 0.95f);
    set.props.Put("mountain/igloo", {48.2f, WAYSIDE_Y + 0.05f}, 0.9f);
    set.buildings.Put("mountain/drift", {52.2f, HOUSES_Y}, 1.2f);
    set.foreground.Stand("mountain/sledge", {53.8f, -4}, 0.95f);
    set.foreground.Put("mountain/drift", {47.6f, -3.7f});
    set.foreground.Stand("nature/stones", {42.4f, -3.8f});
    set.foreground.Put("mountain/drift", {57.6f, -4.3f}, -1.1f);
    set.foreground.Put("mountain/snowy_fir", {56.2f, -5}, 0.55f);
    // It walks from x 49.3 to 51.5 and back. The patrol moves a parent of the art, so the sway of
    // the art itself does not disturb it.
    Object& penguin = Sway(set.foreground.Wander("mountain/penguin", {49.3f, -4}, 2.2f, 9, 0.9f), 7, 0.7f);
    AnswersTaps(penguin, answer::Wobble(penguin, 16, 5, 0.9f), "penguin");
    // At 9 flakes a second that live for 5 s, about 45 are in the air at once, each falling 3 to 5
    // units.
    AddParticles(set.foreground.Spot("Snowfall", {51, 3}, 14), {},
                 {.sprites = {Art("mountain/snowflake")},
                  .perSecond = 9,
                  .area = {11, 6, 0},
                  .direction = -UP,
                  .spread = 20,
                  .speed = {0.6f, 1},
                  .life = {5},
                  .size = {0.14f, 0.28f},
                  .spin = {-60, 60}});
}

}  // namespace kiro::world
