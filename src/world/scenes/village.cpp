/*
 * Fills the village section of the world: a hill backdrop, the popcorn cart, the oak with its
 * birds, a hut with smoke, and the plants and animals round them. AddVillage is the way in; its
 * helpers put objects on the planes of the WorldSet they are given, and AddVillageEntries adds the
 * places that open something. The helpers create an object, hang art and components on it, and
 * only then bind clips and taps to it, because those bindings refer to the finished objects. Where
 * a gimmick has both a repeating clip and a tap clip, the two work on the same object.
 */
#include "app/navigation/main_menu.h"
#include "app/widgets/motions.h"
#include "app/widgets/palette.h"
#include "engine/core/chance.h"
#include "world/gimmicks/bird_manager.h"
#include "world/gimmicks/popcorn.h"
#include "world/scenes/billboard_places.h"
#include "world/scenes/critters.h"
#include "world/scenes/regions.h"

namespace kiro::world {

using namespace engine;

namespace {

// Fills an empty object with one flapping bird. The wing is a child of the body, so it follows the
// body's small rise without a track of its own.
void BuildBird(Object& bird) {
    Object& body = AddArt(bird, "inland/bird", {}, 0.8f);
    Object& wing = AddArt(body, "inland/bird_wing");
    // Drawn once per bird and used in all three keys of the move, so a bird keeps its height while
    // it flaps. A lift of 0.5 gives 0.5, 0.56 and 0.5; since the first and last keys agree, the
    // loop closes without a jump.
    const float lift = RandomFloat(-0.9f, 0.9f);
    Repeating(bird, Clip{0.3f}
                        .Squash(wing, {{0, {1, 1}}, {0.15f, {1, -0.8f}}, {0.3f, {1, 1}}})
                        .Move(body, {{0, {0, lift}}, {0.15f, {0, lift + 0.06f}}, {0.3f, {0, lift}}}));
}

void AddOak(const WorldSet& set) {
    Object& oak = set.props.Spot("Oak", {return_x::TREE_POSTER + 0.7f, WAYSIDE_Y + 0.05f});
    AddShadow(oak, 3.6f);
    AddArt(oak, "village/oak_trunk");

    // The birds wait hidden behind the crown.
    Object& tree = oak.AddChild("BirdManager", Vec2{0, 4.1f});
    // One order above the props plane, which is what lets the crown cover the waiting birds.
    Sway(AddArt(tree, "village/oak_crown", {}, 0.92f), 0.8f, 6).SetOrder(layout::order::PROPS + 1);
    auto& flock = tree.Add<BirdManager>();
    // The template is the building function itself and not a finished bird, so a bird built
    // through it draws a lift of its own.
    flock.BirdTemplate = BuildBird;
    // Both anchors are children of the crown's object, which sits 4.1 above the foot of the oak.
    // Measured from the foot they are therefore at heights 5.3 and 8.7; moving the crown moves the
    // birds' anchors as well.
    flock.anchorLeft = tree.AddChild("AnchorLeft", Vec2{1.2f, 1.2f});
    flock.anchorRight = tree.AddChild("AnchorRight", Vec2{17, 4.6f});
    flock.audioSource = tree.Add<AudioSource>();
    flock.audioClip = GimmickSound("birds");
    // From the foot of the oak this area spans heights 3.8 to 6.9. The sign's area below spans 1.1
    // to 2.85, so a tap belongs to the birds or to the sign, never to both.
    Tappable(tree, {{-2.9f, -0.3f}, {2.9f, 2.8f}}).clicked += Bind(flock, &BirdManager::Activate, true);

    Object& sign = Sway(AddArt(oak, "village/tree_sign", {-2.1f, 3.3f}), 2, 4.5f);
    sign.name = "OpenBaum";
    set.Opens(sign, {{-1, -2.2f}, {1, -0.45f}}, &MainMenu::OpenBaum);
    MarkPlace(sign, place::TREE, {0, -1.31f}, {1.64f, 1.3f});
}

void AddPopcornCart(const WorldSet& set) {
    Object& cart = set.props.Stand("village/popcorn_cart", {2.9f, WAYSIDE_Y}, 0.85f);
    auto& popcorn = cart.Add<Popcorn>();
    popcorn.audioSource = cart.Add<AudioSource>();
    popcorn.audioSource->fallOff = {.near = 1, .far = 6};
    popcorn.sound = GimmickSound("popcorn");
    // No rate is given here: the kernels come in bursts that the two clips below ask for, 6 in the
    // idle one and 12 on a tap.
    auto& kernels = AddParticles(cart, {0, 1.5f},
                                 {.sprites = {Art("village/popcorn")},
                                  .spread = 25,
                                  .speed = {2.4f, 3.2f},
                                  .life = {0.8f},
                                  .size = {0.24f},
                                  .spin = {-300, 300},
                                  .gravity = {0, -7, 0},
                                  .fade = 0.15f});
    // The last squash key is at 0.3, so the cart rests for the other 5.7 seconds of the clip.
    // Sound and kernels both come at 0.1, when the cart is pressed flattest.
    Repeating(cart, Clip{6}
                        .Squash(cart, {{0, {1, 1}}, {0.1f, {1.03f, 0.96f}}, {0.3f, {1, 1}}})
                        .At(0.1f, Bind(popcorn, &Popcorn::PlayPopcornSound))
                        .At(0.1f, Bind(kernels, &ParticleEmitter::Emit, 6)));
    // A tap makes it pop at once, and more.
    AnswersTaps(
        cart,
        Clip{0.7f}
            .Squash(cart, {{0, {1, 1}}, {0.1f, {1.06f, 0.92f}}, {0.3f, {0.97f, 1.05f}}, {0.7f, {1, 1}}})
            .At(0.1f, Bind(kernels, &ParticleEmitter::Emit, 12)),
        "popcorn");
}

void AddCinemaHill(const WorldSet& set) {
    const Plane behind = set.buildings.Behind();
    // Both ends lie at HORIZON_Y - 0.1, the level of the band's lower edge, so the hill runs out
    // to nothing at its sides instead of ending in a step.
    const Edge hill =
        Hills({{-3.5f, HORIZON_Y - 0.1f}, {1.6f, 1.1f}, {4.6f, 1.1f}, {10.5f, HORIZON_Y - 0.1f}});
    behind.Band({-3.5f, 10.5f}, hill, Level(HORIZON_Y - 0.1f), Color::Hex(0x9ED56C));
    // The points go down the right edge of a winding path and back up its left edge, so a bend
    // needs a change on both sides. The path is 1 wide at the crest and 2.4 at the foot, which
    // makes the foot look nearer.
    behind.Polygon(Rounded({{2.6f, 1.2f},
                            {3.6f, 1.2f},
                            {3.4f, 0.5f},
                            {5.2f, 0},
                            {5.2f, -0.8f},
                            {4.2f, -1.2f},
                            {5.4f, -2.2f},
                            {3, -2.2f},
                            {2.9f, -0.9f},
                            {4.6f, -0.4f},
                            {2.5f, 0.2f}}),
                   palette::SAND);
    behind.Put("nature/clover", {1.1f, 0.3f});
    behind.Put("nature/clover", {7.6f, -1}, -1);
    behind.Put("nature/rose_bush", {0.8f, 0.75f}, 0.5f);
    behind.Put("nature/bush", {5.3f, 0.85f}, 0.5f);
}

void AddPond(const Plane& plane, Vec2 at) {
    // The water goes on the plane behind, so that the frog and the reeds stand in front of it.
    plane.Behind().Put("nature/pond", at);
    Object& frog = Hop(plane.Put("nature/frog", at + Vec2{1.1f, -0.08f}, 0.8f), 0.22f, 5);
    AnswersTaps(frog, answer::Leap(frog, 0.8f, 0.6f), "frog");
    Sway(plane.Put("nature/reeds", at + Vec2{-2.1f, -0.2f}, 0.85f));
    Sway(plane.Put("nature/reeds", at + Vec2{2.2f, -0.35f}, -0.65f));
}

void AddMole(const Plane& plane, Vec2 at) {
    // The spot carries the hill and the tap area and keeps its size. The mole cannot serve for
    // that, as its own art shrinks to a tenth of its height while it hides.
    Object& spot = plane.Spot("Mole", at, 1);
    Object& mole = AddArt(spot, "nature/mole", {0, 0.25f}, 0.9f);
    AddArt(spot, "nature/molehill");
    const Vec2 hidden{0.8f, 0.1f};
    // The mole is up at 0.4 seconds, a little too tall at first, looks left and right until 4.5,
    // and is down again from 6 until the clip ends at 8. The clip begins and ends with the hidden
    // scale, so it repeats without a jump.
    Repeating(mole,
              Clip{8}
                  .Squash(mole, {{0, hidden}, {0.4f, {1, 1.1f}}, {0.6f, {1, 1}}, {5.5f, {1, 1}}, {6, hidden}})
                  .Turn(mole, {{1, 0}, {2, 8}, {3.5f, -8}, {4.5f, 0}}));
    // Out of the hill at once, looking about.
    AnswersTaps(mole,
                Clip{1.2f}
                    .Squash(mole, {{0, {1, 1}}, {0.15f, {0.95f, 1.2f}}, {0.35f, {1, 1}}, {1.2f, {1, 1}}})
                    .Turn(mole, {{0.3f, 0}, {0.55f, 12}, {0.85f, -12}, {1.2f, 0}}),
                "mole", Rect{{-0.7f, -0.3f}, {0.7f, 1.1f}}, &spot);
}

void AddGreenery(const WorldSet& set) {
    Sway(set.buildings.Stand("nature/birch", {-10.6f, HOUSES_Y}), 0.8f, 6);
    Sway(set.buildings.Stand("nature/apple_tree", {-18.3f, HOUSES_Y}, 1.05f), 0.6f, 7);
    set.props.Put("nature/rose_bush", {-11.6f, WAYSIDE_Y}, 0.85f);
    set.props.Put("nature/berry_bush", {-20.6f, WAYSIDE_Y});
    set.props.Put("nature/bush", {8.2f, WAYSIDE_Y}, -0.8f);
    set.props.Put("nature/mushrooms", {12.2f, WAYSIDE_Y - 0.05f}, 0.7f);
    set.props.Put("nature/tulips", {-0.6f, WAYSIDE_Y}, 0.7f);

    const Plane& front = set.foreground;
    front.Put("fields/picnic", {-15.5f, -3.9f});
    AddPond(front, {-5.2f, -4});
    AddMole(front, {6.2f, -4.1f});
    front.Put("fields/vegetable_bed", {15, -4});
    front.Stand("nature/log", {21.5f, -4.1f});
    Hop(front.Put("nature/sparrow", {21.3f, -3.5f}, 0.9f), 0.1f);
    Object& snail = Pulse(front.Wander("nature/snail", {0.5f, -3.8f}, 2.5f, 40, 0.75f), {1.08f, 0.97f}, 1.8f);
    AnswersTaps(snail, answer::Hide(snail, {0.8f, 0.55f}));
    Sway(front.Wander("nature/hedgehog", {8.5f, -3.7f}, 3, 12, 0.75f), 2, 0.5f);
    Hop(front.Stand("nature/rabbit", {-10.5f, -4}, 0.8f));
    AddButterfly(front, {-12, 1.8f});
    AddButterfly(front, {3, -3.2f});
    AddButterfly(front, {19, -3.3f});
}

}  // namespace

void AddVillage(const WorldSet& set) {
    AddCinemaHill(set);
    AddPopcornCart(set);
    AddOak(set);
    set.buildings.Stand("village/hut", {15.1f, HOUSES_Y}, 0.95f);
    // The smoke is not attached to the hut: its place is given on the plane, 1.2 to the right of
    // the hut's x, so whoever moves the hut must move the smoke too.
    AddSmoke(set.buildings, {16.3f, 2.7f});
    AddGreenery(set);
    AddVillageEntries(set);
}

}  // namespace kiro::world
