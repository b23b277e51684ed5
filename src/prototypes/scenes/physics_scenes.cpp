/*
 * Builds two physics scenes on a shared meadow: one where a player slides aside from spawned
 * enemies, and one where a motor turns a bicycle's rear wheel. Static scenery is merged into a few
 * meshes, while things that move get their own objects with a body and a collider. The play
 * happens around z = 0, with the camera at negative z, so a smaller z is nearer to the viewer. The
 * behaviour itself sits in the components added here, which are given their references and numbers
 * while the scene is built.
 */
#include <array>
#include <tuple>

#include "engine/animation/animator.h"
#include "engine/graphics/displayed.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/mesh_shapes.h"
#include "prototypes/bike_controller.h"
#include "prototypes/dodging.h"
#include "prototypes/scenes/scenes.h"

namespace kiro::prototypes {
namespace {

using namespace palette;

// A quarter turn about x, which lays a shape that stands along y down along z.
constexpr Vec3 ALONG_Z{90, 0, 0};
constexpr glm::bvec3 DEPTH_AXIS{false, false, true};

/// Two rows of hills behind the trees, paler with distance, and clouds that drift over them.
void AddDistance(Object& scene, Random& random) {
    Mesh hills;
    for (const auto& [z, height, color] : {std::tuple{30.f, 4.f, MEADOW_TINT}, {21.f, 2.2f, MEADOW_SHADE}}) {
        // Steps of 8 to 13 against radii of 6 to 9 make neighbouring hills mostly overlap into a
        // ridge.
        for (float x = -44; x < 44; x += random.Float(8, 13)) {
            const float radius = random.Float(6, 9);
            // The centre lies at ground height, so the upper half of the flattened sphere forms
            // the hill. In the far row the tops reach 2.4 to 4.
            hills.Add(SphereMesh(1, color, 20), {x, 0, z}, {}, {radius, random.Float(0.6f, 1) * height, 4});
        }
    }
    AddMesh(scene, Faceted(hills));

    constexpr float SPAN = 55, SECONDS = 160;
    for (int i = 0; i < 4; ++i) {
        Mesh puffs;
        for (const Vec3& puff : {Vec3{-1.3f, 0, 0}, {0, 0.5f, 0}, {1.2f, 0.1f, 0}, {0.2f, -0.3f, -0.4f}})
            puffs.Add(SphereMesh(1, PAPER, 10), puff, {}, Vec3{random.Float(0.9f, 1.3f)});
        Object& cloud = AddMesh(scene, Faceted(puffs), {0, random.Float(3.5f, 5), random.Float(40, 46)});
        const Clip drift = Clip{SECONDS}
                               .Loop()
                               .Easing(Ease::LINEAR)
                               .Move3D(cloud, {{0, {-SPAN, 0, 0}}, {SECONDS, {SPAN, 0, 0}}});
        // Spreads the four clouds over the loop: each starts 40 seconds further on, plus up to 20
        // at random. The third begins between 80 and 100 seconds, and neighbours stay at least 20
        // seconds apart.
        cloud.Add<Animator>(drift).startTime = (i + random.Float(0, 0.5f)) * SECONDS / 4;
        // Far off, it drifts a few pixels a second, and so in whole pixels on the beat.
        cloud.Add<PixelSteps>().inPlace = true;
    }
}

/// Flowers in front of the path and bushes behind it.
void AddFlowers(Mesh& meadow, Random& random) {
    constexpr std::array HEADS{CORAL, SUN, BERRY, CORAL_TINT};
    for (float x = -16; x < 16; x += random.Float(0.8f, 2.2f)) {
        const Vec3 foot{x, 0, random.Float(-4, -2)};
        // The cast cuts off the fraction, so a draw from 0 to 3.99 gives an index from 0 to 3.
        // Without the 0.01 taken off, a draw of exactly 4 would read past the end.
        const Color head = HEADS[static_cast<std::size_t>(random.Float(0, HEADS.size() - 0.01f))];
        // The stem is 0.5 high and centred at 0.25, so it stands on the ground. The heart of the
        // flower is moved towards the camera to show in front of the head.
        meadow.Add(CylinderMesh(0.04f, 0.5f, FOREST, 6), foot + UP * 0.25f)
            .Add(SphereMesh(0.2f, head, 8), foot + UP * 0.55f, {}, {1, 0.7f, 1})
            .Add(SphereMesh(0.08f, SUN_SHADE, 6), foot + Vec3{0, 0.6f, -0.15f});
    }
    for (float x = -24; x < 24; x += random.Float(3, 7)) {
        const Vec3 foot{x, 0, random.Float(3, 5)};
        meadow.Add(Faceted(SphereMesh(1, FOREST_TINT, 10)), foot, {}, {0.9f, 0.6f, 0.7f})
            .Add(Faceted(SphereMesh(1, MEADOW_SHADE, 10)), foot + Vec3{0.7f, 0, -0.2f}, {},
                 {0.6f, 0.45f, 0.5f});
    }
}

/// A camera that looks a little down on a meadow with trees, whose top is at height 0.
void AddMeadow(Object& scene, Vec3 eye, Vec3 lookAt) {
    Camera& camera = AddCamera(scene, SKY);
    camera.perspective = true;
    camera.fieldOfView = 32;
    camera.minAspect = 16.f / 9;
    camera.Owner().SetPosition(eye);
    camera.Owner().LookAt(lookAt);

    // The grass ends at -0.01 and the sand path at 0. The small step keeps the two surfaces from
    // lying in one plane and flickering.
    Mesh meadow = Mesh{}
                      .Add(BoxMesh({80, 1, 40}, MEADOW), {0, -0.51f, -6})
                      .Add(BoxMesh({80, 1, 3}, SAND), {0, -0.5f, 0});
    Random random;
    for (float x = -30; x < 30; x += random.Float(3, 6)) {
        const Vec3 foot{x, 0, random.Float(7, 13)};
        meadow.Add(CylinderMesh(0.2f, 2, EARTH, 8), foot)
            .Add(Faceted(ConeMesh(1.1f, 2.8f, FOREST_TINT, 8)), foot + UP * 2.2f);
    }
    AddFlowers(meadow, random);
    // One box stands in for the ground, with its top at 0, level with the path. Trees, bushes and
    // flowers are part of the mesh and not of this collider.
    AddMesh(scene, std::move(meadow)).Add<BoxCollider>(Vec3{80, 2, 40}, -UP);
    AddDistance(scene, random);
}

void AddShadow(Object& parent, Vec3 position, Vec3 radii) {
    // Turning a line from radius 1 to the centre gives a flat disc, which the radii stretch. It is
    // raised by 0.03 so that it does not coincide with the ground.
    Object& shadow = AddMesh(parent, Mesh{}.Add(LatheMesh({{1, 0}, {0, 0}}, WHITE, 24), {}, {}, radii),
                             position + UP * 0.03f);
    shadow.Get<MeshRenderer>().color = INK.WithAlpha(0.2f);
}

void AddInstruction(Object& canvas, std::string text) {
    Object& card = AddCard(canvas, "Instruction", anchor::BOTTOM, {0, 90}, {1100, 100});
    AddFill(card, "Text").Add<Label>(std::move(text), TextStyle{.size = 46, .color = INK});
}

/// Eyes on the side that `z` says.
Mesh& AddEyes(Mesh& mesh, float y, float z) {
    for (const float x : {-0.17f, 0.17f}) {
        // The pupil moves 0.1 outwards to the side that the eye is on. Its front then lies 0.17
        // from the eye's centre, beyond the white's radius of 0.14, so it is visible.
        mesh.Add(SphereMesh(0.14f, WHITE), {x, y, z})
            .Add(SphereMesh(0.07f, INK, 8), {x, y, z + std::copysign(0.1f, z)});
    }
    return mesh;
}

// Fills an object that the caller provides, which lets BuildDodging hand this function to the
// spawner as its template.
void BuildEnemy(Object& enemy) {
    Mesh mesh = RockMesh(0.48f, BERRY, RandomInt(0, 100));
    enemy.name = enemy.tag = ENEMY_TAG;
    enemy.Add<MeshRenderer>(AddEyes(mesh, 0.08f, -0.36f));
    enemy.Add<SphereCollider>(0.45f);
    auto& body = enemy.Add<Rigidbody>();
    body.mass = 0.1f;
    // Without gravity the enemy can float at any height. The frozen axes keep it in the plane of
    // the player and its eyes towards the camera.
    body.gravityScale = 0;
    body.drag = 5;
    body.freezePosition = DEPTH_AXIS;
    body.freezeRotation = ALL_AXES;
    enemy.Add<OHEnemy>().speed = 1.8f;
}

Object& AddDodger(Object& scene) {
    Mesh mesh = BevelledBoxMesh({1, 1.3f, 1}, 0.2f, LAGOON);
    // Eyes on front and back, so that a face is seen whichever way the player is turned.
    AddEyes(AddEyes(mesh, 0.25f, -0.45f), 0.25f, 0.45f);
    Object& player = AddMesh(scene, std::move(mesh), UP * 0.65f);
    player.name = player.tag = PLAYER_TAG;
    player.Add<BoxCollider>(Vec3{1, 1.3f, 1}).friction = 0.1f;
    // The body's centre is 0.65 above its base, so this puts the shadow at its feet. As a child it
    // moves along with the player.
    AddShadow(player, UP * -0.65f, Vec3{0.85f});
    auto& controller = player.Add<OHPlayerController>();
    controller.power = 7;
    controller.rb = player.Add<Rigidbody>();
    controller.rb->drag = 1.5f;
    controller.rb->freezePosition = DEPTH_AXIS;
    controller.rb->freezeRotation = ALL_AXES;

    // On its right, which a push turns to the side that it goes to.
    Mesh sword = Mesh{}
                     .Add(CylinderMesh(0.06f, 0.5f, EARTH, 8), UP * -0.75f)
                     .Add(BevelledBoxMesh({0.55f, 0.1f, 0.16f}, 0.03f, SUN), UP * -0.55f);
    Object& weapon = AddMesh(player, sword.Add(GemMesh(0.2f, 1.7f, STONE_TINT, 4), UP * 0.2f, {180, 0, 0}),
                             {1.05f, 0.7f, 0});
    // A child of the player, so it swings to the other side when the player turns. As a trigger it
    // notices what it touches without shoving it away.
    weapon.SetAngle(-35).Add<BoxCollider>(Vec3{0.4f, 2, 0.6f}).isTrigger = true;
    weapon.Add<OHWeapon>();
    return player;
}

// Puts the wheel together lying flat, where spokes are simply turned about the vertical, and
// stands it up in the last step with its axle along z.
Mesh WheelMesh() {
    Mesh wheel = Mesh{}
                     .Add(TorusMesh(1, 0.12f, INK, 32))
                     .Add(TorusMesh(0.88f, 0.05f, STONE_TINT, 32))
                     .Add(CylinderMesh(0.14f, 0.3f, STONE_SHADE));
    // Each bar spans the whole inner ring, 1.76 for a radius of 0.88, so four bars at 45 degrees
    // look like eight spokes.
    for (int spoke = 0; spoke < 4; ++spoke)
        wheel.Add(BoxMesh({1.76f, 0.03f, 0.04f}, STONE_TINT), {}, UP * (45.f * spoke));
    // Sits off the centre, which makes the turning easy to see.
    wheel.Add(BevelledBoxMesh({0.3f, 0.1f, 0.16f}, 0.04f, AMBER), RIGHT * 0.62f);
    return Mesh{}.Add(wheel, {}, ALONG_Z);
}

/// A bicycle on a stand that holds its rear wheel off the ground.
Mesh BicycleMesh(Vec3 rearHub) {
    const Vec3 crank{-0.1f, 1.1f, 0}, seat{-0.55f, 2.8f, 0}, head{1.3f, 2.8f, 0}, frontHub{1.9f, 1.12f, 0};
    Mesh mesh;
    const auto tube = [&](Vec3 from, Vec3 to, Color color) {
        // The cylinder is first laid along z, the direction that LookRotation points at the
        // target, and then placed halfway between the ends. The two ends must differ, or there is
        // no direction to turn to.
        const Mesh along = Mesh{}.Add(CylinderMesh(0.07f, glm::distance(from, to), color, 10), {}, ALONG_Z);
        mesh.Add(along, (from + to) / 2.f, EulerAngles(LookRotation(to - from)));
    };
    for (const auto& [from, to] : {std::pair{crank, seat}, {seat, head}, {head, crank}})
        tube(from, to, CORAL);
    // The rear tubes run at 0.18 on both sides, just clear of the wheel's hub, which reaches 0.15.
    for (const Vec3& side : {FORWARD * -0.18f, FORWARD * 0.18f}) {
        tube(rearHub + side, crank, CORAL);
        tube(rearHub + side, seat, CORAL);
        tube(frontHub + side, head, CORAL);
        // The legs of the stand end at height 0, spread to 0.54 on each side.
        for (const float x : {-0.6f, 0.6f})
            tube(rearHub + side, Vec3{rearHub.x + x, 0, 0} + side * 3.f, STONE_SHADE);
    }
    const Vec3 bar = head + Vec3{-0.15f, 0.45f, 0};
    tube(head, bar, STONE);
    tube(bar - FORWARD * 0.6f, bar + FORWARD * 0.6f, INK);
    mesh.Add(BevelledBoxMesh({0.75f, 0.2f, 0.36f}, 0.08f, EARTH), seat + UP * 0.12f);
    // The front wheel is fixed into this mesh. The rear one is left out, since BuildMotorTest adds
    // it as an object that can turn.
    return mesh.Add(CylinderMesh(0.28f, 0.2f, SUN), crank, ALONG_Z).Add(WheelMesh(), frontHub);
}

}  // namespace

void BuildDodging(Object& scene) {
    AddMeadow(scene, {0, 6.5f, -20}, {0, 2.4f, 0});
    // Walls at both ends of the track, with inner faces at 9.1 from the middle. Raising them by
    // half their height stands them on the ground.
    for (const float x : {-9.5f, 9.5f}) {
        const Vec3 size{0.8f, 3, 3};
        AddMesh(scene, BevelledBoxMesh(size, 0.12f, CORAL), {x, size.y / 2, 0}).Add<BoxCollider>(size);
    }
    auto& spawner = scene.AddChild("Spawner").Add<OHEnemySpawner>();
    spawner.player = AddDodger(scene);
    spawner.EnemyTemplate = BuildEnemy;
    spawner.spawnRate = 2;
    AddInstruction(AddPrototypeScreen(scene, "Ausweichen"), "Tippe links oder rechts, um zu rutschen.");
}

void BuildMotorTest(Object& scene) {
    // Shared by the frame and the wheel so that they fit together. The wheel's outer radius is
    // 1.12, so at height 1.4 it hangs 0.28 above the ground.
    const Vec3 hub{-1.7f, 1.4f, 0};
    AddMeadow(scene, {-2, 4, -12}, {0, 1.6f, 0});
    AddMesh(scene, BicycleMesh(hub));
    AddShadow(scene, {}, {3, 1, 0.7f});

    Object& wheel = AddMesh(scene, WheelMesh(), hub);
    wheel.name = "Wheel";
    // Smaller than the hub's height of 1.4, so the ground does not brake the wheel.
    wheel.Add<SphereCollider>(1.1f);
    auto& body = wheel.Add<Rigidbody>();
    body.mass = 4;
    body.angularDrag = 0.6f;
    auto& joint = wheel.Add<HingeJoint>();
    // The same line as the axle that WheelMesh builds, so the wheel turns without wobbling.
    joint.axis = -FORWARD;
    joint.useMotor = true;
    joint.motor = {.targetVelocity = 900, .freeSpin = true};
    auto& bike = wheel.Add<BikeController>();
    bike.joint = joint;
    bike.power = 20;
    bike.acceleration = 3;

    Object& canvas = AddPrototypeScreen(scene, "Motortest");
    AddInstruction(canvas, "Halte den Finger auf den Bildschirm.");
    Object& gauge = AddCard(canvas, "Gauge", anchor::TOP_RIGHT, {-270, -110}, {460, 150});
    Label& reading = AddFill(gauge, "Text").Add<Label>("", TextStyle{.size = 42, .color = INK});
    KeepUpToDate(gauge, [&] {
        // One turn a minute is 360 degrees in 60 seconds, so a speed of 900 reads as 150. The
        // length drops the sign, so the direction does not show.
        constexpr float DEGREES_A_SECOND_PER_RPM = 6;
        reading.text = fmt::format("Kraft: {:.0f}\nDrehzahl: {:.0f}", joint.motor.force,
                                   glm::length(body.angularVelocity) / DEGREES_A_SECOND_PER_RPM);
    });
}

}  // namespace kiro::prototypes
