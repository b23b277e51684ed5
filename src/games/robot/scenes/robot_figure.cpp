/*
 * Builds the robot as one physics body with two separate figures beneath it, one for play and one
 * for the opening, and hands them all to a `DizoZodoController`. `AddRobot` sets up the collider,
 * rigidbody, probes and sounds, then `AddFigures` builds the figures with their clips and stores
 * them in the controller. The clips move only the pieces of the figures, never the robot's own
 * object, so they do not disturb the collider or the probes. The shadow stands apart: it hangs
 * under the scene and finds its place by a ray.
 */
#include "games/robot/scenes/robot_figure.h"

#include "app/widgets/palette.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/mesh_shapes.h"
#include "games/robot/coin_manager.h"
#include "games/robot/models/robot_model.h"
#include "games/robot/scenes/effects.h"
#include "games/robot/scenes/layers.h"

namespace kiro::robot {

using namespace engine;

namespace {

/// The robot's origin is the middle of this box, so that a ray from there clears the floor.
constexpr Vec3 HULL{0.5f, 0.76f, 0.5f};
// From the robot's origin to the underside of its hull, 0.38 down. Negated, it leads from the
// ground up to the origin, or from the origin to the top of the hull.
constexpr Vec3 FEET{0, -HULL.y / 2, 0};

// Together they make a jump one field long and a pad's throw two, also one block up or down.
constexpr float GRAVITY_SCALE = 2.5f;
constexpr float JUMP_POWER = 243;
constexpr float JUMP_PAD_POWER = 250;

// Lies on what is straight below the caster and shrinks as the caster rises: 0.38 above the ground
// it has 0.962 of its size, 5 above it half.
class BlobShadow : public Component {
public:
    Ref<Object> caster;

private:
    void OnLateFrame() override {
        constexpr float REACH = 10;
        // Keeps the disc out of the plane of the ground, where the two would flicker through each
        // other.
        constexpr float LIFT = 0.06f;
        const auto ground = caster ? Physics::Get().Raycast({caster->Position(), -UP}, REACH) : std::nullopt;
        // With no caster, or nothing within reach, the disc is hidden rather than left lying at
        // its last place. A hit also means that the scale below cannot turn negative.
        Owner().Get<MeshRenderer>().SetEnabled(ground.has_value());
        if (ground) Owner().SetScale(1 - ground->distance / REACH).SetPosition(ground->point + UP * LIFT);
    }
};

/// The robot as it is seen, in the pieces that move.
struct Figure {
    // Must stay the first member: members are initialised in the order of their declaration, and
    // the others hang under this one, directly or through `body`.
    Object& whole;
    Object& body = AddMesh(whole, RobotBodyMesh());
    Object& face = AddMesh(body, RobotFaceMesh(), {0, 0.55f, 0.32f});
    Object& antenna = AddMesh(body, RobotAntennaMesh(), {0, 0.78f, -0.19f});
    Object& leftArm = AddMesh(body, RobotArmMesh(), {-0.33f, 0.38f, 0.02f});
    Object& rightArm = AddMesh(body, RobotArmMesh(), {0.33f, 0.38f, 0.02f});

    explicit Figure(Object& parent) : whole(AddMesh(parent, RobotTracksMesh())) {
        face.Get<MeshRenderer>().glow = 1;
    }
};

Clip Idling(const Figure& figure) {
    // Its blink of a fifth of a second closes the eyes for one of the board's poses.
    return Clip{3}
        .Loop()
        .PosedAt(IDLE_POSES_PER_SECOND)
        .Move(figure.body,
              {{0, {0, 0}}, {0.75f, {0, 0.015f}}, {1.5f, {0, 0}}, {2.25f, {0, 0.015f}}, {3, {0, 0}}})
        .Turn(figure.antenna, {{0, -7}, {1.5f, 7}, {3, -7}})
        .Squash(figure.face, {{2.6f, {1, 1}}, {2.7f, {1, 0.15f}}, {2.8f, {1, 1}}});
}

// Body and antenna start and end upright, so the clip can be repeated step after step without a
// jump. The antenna swings further than the body and peaks 0.03 seconds later, as if dragged
// along. The tracks stay level, since only `body` and what hangs under it tilt.
Clip Driving(const Figure& figure) {
    return Clip{0.55f}
        .Turn3D(figure.body, {{0, {}}, {0.12f, {-7, 0, 0}}, {0.42f, {6, 0, 0}}, {0.55f, {}}})
        .Turn3D(figure.antenna, {{0, {}}, {0.15f, {-28, 0, 0}}, {0.45f, {22, 0, 0}}, {0.55f, {}}});
}

Clip Cheering(const Figure& figure) {
    const Keys<Vec3> armsUp{{0, {-60, 0, 0}},
                            {0.3f, {-110, 0, 0}},
                            {0.6f, {-60, 0, 0}},
                            {0.9f, {-110, 0, 0}},
                            {1.2f, {-60, 0, 0}}};
    return Clip{1.2f}
        .Loop()
        .Turn3D(figure.leftArm, armsUp)
        .Turn3D(figure.rightArm, armsUp)
        .Move(figure.whole,
              {{0, {0, 0}}, {0.3f, {0, 0.45f}}, {0.6f, {0, 0}}, {0.9f, {0, 0.25f}}, {1.2f, {0, 0}}})
        .Turn3D(figure.whole, {{0, {}}, {0.8f, {0, 360, 0}}});
}

/// A present wobbles and bursts; the robot springs out, waves to the child and turns to its task.
void AddUnwrapping(Object& intro, float heading) {
    constexpr float BURST = 1;
    Mesh wrapping = BevelledBoxMesh(Vec3{0.76f}, 0.04f, palette::CORAL);
    for (const float turn : {0.f, 90.f}) {
        // At 0.78 against the box's 0.76, the ribbon stands out by 0.01 on each side instead of
        // vanishing in the wrapping.
        wrapping.Add(BoxMesh({0.14f, 0.78f, 0.78f}, palette::SUN), {}, UP * turn);
        wrapping.Add(TorusMesh(0.11f, 0.04f, palette::SUN, 10), {0, 0.48f, turn > 0 ? 0.12f : -0.12f},
                     {0, 0, 90});
    }
    // Lifts the box by half its height, so that it stands on the origin of `intro` and scales from
    // its base.
    Object& present = AddMesh(intro, Mesh{}.Add(wrapping, UP * 0.38f));
    const Figure figure{intro};
    auto& sparkle = AddSparkle(intro, UP * 0.6f);
    // The figure inherits the robot's heading, so that is taken off again: at a heading of 90 this
    // is 70, and the figure faces 160 in the world whatever the field says. The last key of the
    // turn, no rotation, brings it back to the heading.
    const Vec3 toChild = UP * (160 - heading);

    intro.Add<AudioSource>(AudioClip{"robot/game/hello"});
    // The robot starts to grow at 0.95 seconds, inside the present, which is gone only at 1.12, so
    // that neither pops in or out.
    intro.Add<Animator>(
        Clip{3.3f}
            .Turn(present, {{0.3f, 0}, {0.45f, 9}, {0.6f, -9}, {0.72f, 12}, {0.84f, -12}, {0.95f, 0}})
            .Scale(present, {{0.85f, 1}, {BURST, 1.25f}, {BURST + 0.12f, 0}})
            .At(BURST, Bind(sparkle, &ParticleEmitter::Play))
            .Scale(figure.whole, {{BURST - 0.05f, 0}, {BURST + 0.2f, 1}})
            .Move(figure.whole, {{BURST, {0, 0}}, {1.3f, {0, 0.8f}}, {1.6f, {0, 0}}})
            .Turn3D(figure.whole,
                    {{BURST, toChild - UP * 360.f}, {1.6f, toChild}, {2.7f, toChild}, {3.2f, {}}})
            .Turn3D(figure.rightArm, {{1.5f, {}},
                                      {1.75f, {-80, 0, 10}},
                                      {2, {-60, 60, 0}},
                                      {2.25f, {-80, 0, 10}},
                                      {2.5f, {-60, 60, 0}},
                                      {2.9f, {}}}));
}

void AddFigures(DizoZodoController& controller, float heading) {
    Object& play = controller.Owner().AddChild("PlayKiro", FEET);
    const Figure figure{play};
    controller.PlayKiro = play;
    controller.roboAnim = play.Add<Animator>()
                              .AddState("Idle", Idling(figure))
                              .AddOneShot("Move", Driving(figure))
                              .AddTriggered("Finish", Cheering(figure));
    controller.IntroKiro = controller.Owner().AddChild("IntroKiro", FEET);
    AddUnwrapping(*controller.IntroKiro, heading);
}

}  // namespace

void AddBlobShadow(Object& scene, Object& caster, float radius) {
    // A flat disc, its profile running from the rim to the centre at height 0. It is white so that
    // the renderer's colour alone sets its tint.
    Object& shadow = AddMesh(scene, LatheMesh({{radius, 0}, {0, 0}}, WHITE, 20));
    shadow.Get<MeshRenderer>().color = palette::INK.WithAlpha(0.2f);
    shadow.Add<BlobShadow>().caster = caster;
}

DizoZodoController& AddRobot(Object& scene, const Field& start) {
    Object& robot = scene.AddChild("Robot", start.Top() - FEET);
    robot.tag = PLAYER_TAG;
    robot.localRotation = AngleAxis(start.heading, UP);
    robot.Add<BoxCollider>(HULL).friction = 1;

    auto& controller = robot.Add<DizoZodoController>();
    controller.rb = robot.Add<Rigidbody>();
    controller.rb->gravityScale = GRAVITY_SCALE;
    // Collisions may push the robot but not tip or spin it.
    controller.rb->freezeRotation = ALL_AXES;
    controller.jumpPower = JUMP_POWER;
    controller.jumpPadPower = JUMP_PAD_POWER;
    controller.layermask = controller.layermaskTurbine = MaskOf(BOARD_LAYER);
    // The four probes sit 0.02, 0.1, 0.38 and 0.76 above the feet, the last level with the top of
    // the hull.
    controller.collisionCheckGround = robot.AddChild("Ground", FEET + UP * 0.02f);
    controller.collisionCheckLow = robot.AddChild("Low", FEET + UP * 0.1f);
    controller.collisionCheckMiddle = robot.AddChild("Middle");
    controller.collisionCheckHigh = robot.AddChild("High", -FEET);

    controller.audioSource = robot.Add<AudioSource>();
    controller.moveCLip = AudioClip{"robot/game/move"};
    controller.rotateClip = AudioClip{"robot/game/rotate"};
    controller.jumpClip = AudioClip{"robot/game/jump"};
    controller.turbineClip = AudioClip{"robot/game/turbine"};
    controller.jumpPadClip = AudioClip{"robot/game/jump_pad"};
    controller.landenClip = AudioClip{"robot/game/land"};
    controller.coinManager = robot.AddChild("CoinManager").Add<CoinManager>();

    AddFigures(controller, start.heading);
    AddBlobShadow(scene, robot, 0.42f);
    return controller;
}

}  // namespace kiro::robot
