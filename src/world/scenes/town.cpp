/*
 * Furnishes the town and the quay with houses, street life and the things that open a page of the
 * menu. Each helper puts its pictures on the planes of the WorldSet, and what can be tapped either
 * answers with a movement and a sound or is tied to a MainMenu method through Opens. Most places
 * are fixed world coordinates, so things that belong together, such as a chimney and its smoke,
 * have to be moved together.
 */
#include "app/navigation/main_menu.h"
#include "app/widgets/motions.h"
#include "app/widgets/palette.h"
#include "engine/graphics/sprite_renderer.h"
#include "world/gimmicks/uhr.h"
#include "world/scenes/billboard_places.h"
#include "world/scenes/critters.h"
#include "world/scenes/regions.h"

namespace kiro::world {

using namespace engine;

namespace {

void AddClockTower(const WorldSet& set) {
    Object& tower = set.buildings.Put("town/clock_tower", {59.5f, HOUSES_Y}, 0.97f, Strip::EVERYWHERE);
    Object& face = tower.AddChild("Uhr", Vec2{0, 4.28f});
    auto& clock = face.Add<Uhr>();
    // Both hands are children of the face, so they keep their place on the tower, and a tap on the
    // face reaches the clock that holds them.
    clock.kleinerZeiger = AddArt(face, "town/hour_hand");
    clock.grosserZeiger = AddArt(face, "town/minute_hand");
    Tappable(face, Rect::Around({}, {2.4f, 2.4f})).clicked += Bind(clock, &Uhr::AnimateClock);
}

void AddCat(const Plane& plane, Vec2 at) {
    Object& spot = plane.Spot("Cat", at, 1).SetScale(0.8f);
    // The tail is added before the body, which hides the place where it is fixed. It sways on its
    // own, while the pulse moves only the body.
    Sway(AddArt(spot, "town/cat_tail", {0.25f, 0.1f}), 14, 2.2f);
    Object& cat = Pulse(AddArt(spot, "town/cat"));
    AnswersTaps(cat, answer::Stretch(cat), "cat");
}

void AddPosters(const WorldSet& set) {
    Object& wall = set.buildings.Put("town/poster_wall", {68.4f, HOUSES_Y}, 1, Strip::EVERYWHERE);
    MarkPlace(wall, place::WALL, {0, 2.99f}, {5.36f, 3.06f});
    // The cat has the wall's x and sits 5.12 above its foot, but she is on another plane and not a
    // child of the wall: moving the wall leaves her behind.
    AddCat(set.props, {68.4f, HOUSES_Y + 5.12f});

    set.buildings.Put("town/board_fence", {84.7f, HOUSES_Y});
    // The picture, the tap area and the marked place all hang on this spot and follow
    // return_x::FENCE_POSTER. The fence behind has a fixed x and does not.
    Object& poster = set.touchable.Spot("OpenZaun", {return_x::FENCE_POSTER - 1.6f, 0.7f});
    AddArt(poster, "town/fence_poster");
    set.Opens(poster, Rect::Around({}, {1.9f, 2.3f}), &MainMenu::OpenZaun);
    MarkPlace(poster, place::FENCE, {}, {1.49f, 2.03f});
}

void AddRadio(const WorldSet& set) {
    set.props.Stand("quay/barrel", {114.9f, WAYSIDE_Y + 0.05f}, 1.35f);
    // The radio follows return_x::AUDIO while the barrel under it stays at 114.9, so a new value
    // there needs a new place for the barrel too.
    Object& radio = set.touchable.Spot("OpenAudio", {return_x::AUDIO + 0.9f, -0.22f}, 3);
    Pulse(AddArt(radio, "quay/radio", {}, 0.9f), {0.96f, 1.06f}, 0.6f);
    ParticleStyle music = Notes();
    // Changes only this copy of the style, to about one note a second.
    music.perSecond = 1.1f;
    AddParticles(radio, {-0.2f, 1.6f}, music);
    set.Opens(radio, Upright(1.8f, 1.9f), &MainMenu::OpenAudio);
}

void AddRobot(const WorldSet& set) {
    Object& spot = set.touchable.Spot("OpenDizozodoGame", {return_x::ROBOT + 1.8f, WAYSIDE_Y - 0.05f}, 2);
    // The shadow belongs to the spot and not to the robot, so it stays put while he rocks from
    // side to side.
    AddShadow(spot, 2);
    Object& robot = Bob(spot.AddChild("Robot").SetScale(0.95f), {0.12f, 0}, 4);
    // This arm comes before the tracks and the face and so lies behind them; the other one is
    // added last and lies in front.
    Sway(AddSprite(robot, "world/quay/robot_arm", {0.8f, 1.12f}).SetAngle(140), 22, 1);
    AddSprite(robot, "world/quay/robot_tracks");
    Sway(AddSprite(robot, "world/quay/robot_face", {0, 1.47f}), 2, 2);
    AddSprite(robot, "world/quay/robot_arm", {-0.76f, 1.18f}).SetAngle(-20);
    AddGlints(spot, Upright(2.2f, 2.5f));
    set.Opens(spot, Upright(2, 2.4f), &MainMenu::OpenDizozodoGame);
}

void AddHouses(const WorldSet& set) {
    const Plane& houses = set.buildings;
    houses.Put("town/grocer", {62.9f, HOUSES_Y});
    houses.Put("town/gable_house", {73.4f, HOUSES_Y}, 0.95f);
    houses.Put("town/timber_house", {80.3f, HOUSES_Y}, -0.95f);
    Sway(houses.Behind().Put("nature/cherry_tree", {76.8f, HOUSES_Y}, 0.85f), 0.6f, 7);
    Sway(houses.Behind().Put("nature/birch", {87.6f, HOUSES_Y}), 0.8f, 6);
    houses.Put("town/bakery", {94.9f, HOUSES_Y});
    // Stands 1.15 east of the bakery's middle and has to move with it.
    AddSmoke(houses, {96.05f, 4.2f});
    houses.Put("town/gable_house", {103.1f, HOUSES_Y}, -1);
    houses.Put("town/toy_shop", {107, HOUSES_Y});
    houses.Put("quay/warehouse", {116.6f, HOUSES_Y});
    houses.Put("quay/rose_bush", {111, HOUSES_Y});
    houses.Put("quay/bush", {113.2f, HOUSES_Y}, 0.85f);
    for (const Vec2& at : {Vec2{76.8f, 3.9f}, Vec2{99.2f, 2.6f}})
        Pulse(houses.Behind().Put("town/bunting", at), {1, 1.15f});
}

void AddStreetLife(const WorldSet& set) {
    const Plane& props = set.props;
    // The lamp's picture depends on its place, so one that is moved across the border of the quay
    // changes its look by itself.
    for (const float x : {65.1f, 101.3f, 109.6f})
        props.Stand(layout::QUAY.Contains(x) ? "quay/lamp_post" : "town/lamp_post", {x, WAYSIDE_Y});
    Object& fountain = props.Stand("town/fountain", {99.1f, WAYSIDE_Y});
    // A drop thrown straight up at 3.2 rises about 0.8 in half a second and is about 1.1 below its
    // start after 1.25 seconds, still above the fountain's foot. With 12 drops a second, about 15
    // are in the air at once.
    AddParticles(fountain, {0, 2.3f},
                 {.sprites = {Art("sea/drop")},
                  .perSecond = 12,
                  .spread = 24,
                  .speed = {2.6f, 3.2f},
                  .life = {1.25f},
                  .size = {0.1f, 0.16f},
                  .gravity = {0, -6.5f, 0},
                  .fade = 0.1f});
    props.Stand("town/bench", {67.2f, WAYSIDE_Y}, 0.8f);
    props.Stand("town/bicycle", {70.2f, WAYSIDE_Y}, 0.7f);
    props.Stand("town/flower_tub", {57.9f, WAYSIDE_Y}, 0.8f);
    props.Stand("town/post_box", {102.2f, WAYSIDE_Y}, 0.9f);
    Sway(props.Put("town/balloons", {105, WAYSIDE_Y + 0.1f}, 0.9f), 4);
    Hop(props.Put("nature/sparrow", {86.3f, 2.2f}, -0.9f), 0.1f);
    Sway(props.Wander("town/dog", {93, WAYSIDE_Y - 0.05f}, 4, 7, 0.75f), 1.5f, 0.35f);
    set.ground.Put("town/hopscotch", {106, -2.5f});

    const Plane& front = set.foreground;
    Bob(front.Wander("town/car", {62, -4}, 26, 19, 0.8f), {0, 0.012f}, 0.3f);
    // Bob hands back the vehicle itself, so the rumble after a tap shakes the same object that
    // wanders along the street.
    Object& engine = Bob(front.Wander("quay/fire_engine", {90, -4.1f}, 25, 17, 0.8f), {0, 0.012f}, 0.26f);
    AnswersTaps(engine, answer::Rumble(engine, 0.05f, 1.4f), "fire_engine");
    Object& tractor = Bob(front.Wander("town/tractor", {70, -4.65f}, 42, 45, 0.62f), {0, 0.015f}, 0.22f);
    AnswersTaps(tractor, answer::Rumble(tractor, 0.06f, 1.2f), "tractor");
    // The flowers stand lower than the vehicles on the same plane and, being added after them, in
    // front of their wheels.
    front.Strew({"nature/rose_bush", "nature/tulips", "nature/bush", "nature/daisies", "town/flower_tub"},
                {.along = {60, 117.5f},
                 .bottom = -5.6f,
                 .top = -5.4f,
                 .spacing = 1.9f,
                 .scale = 0.8f,
                 .eastSheetFrom = layout::QUAY.west,
                 .eastSheet = "quay"});
}

}  // namespace

void AddTown(const WorldSet& set) {
    AddHouses(set);
    AddClockTower(set);
    AddPosters(set);
    AddRadio(set);
    AddRobot(set);
    AddStreetLife(set);
}

}  // namespace kiro::world
