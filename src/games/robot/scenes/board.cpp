/*
 * Turns a level's plan into a playable scene. The robot comes first, because crystals, pads and
 * turbines are wired to it, then the room, then the fields. The builder goes through the fields
 * once, giving each an object with its colliders, zones and moving parts, while unmoving parts
 * gather in one mesh that is handed to the board's renderer at the end. Switches and bridges are
 * noted by group on the way and joined only after the last field, as either may come first.
 */
#include "games/robot/scenes/board.h"

#include <fmt/format.h>

#include "app/widgets/palette.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/mesh_shapes.h"
#include "games/robot/checkpoint.h"
#include "games/robot/coin_manager.h"
#include "games/robot/crystal.h"
#include "games/robot/level_objects.h"
#include "games/robot/models/board_models.h"
#include "games/robot/models/nursery_models.h"
#include "games/robot/scenes/camera_rig.h"
#include "games/robot/scenes/effects.h"
#include "games/robot/scenes/layers.h"
#include "games/robot/scenes/robot_figure.h"
#include "games/robot/trigger.h"

namespace kiro::robot {

using namespace engine;
using enum Field::Thing;

namespace {

// Indexed by a field's group, so groups must be 0 or 1. A switch and its bridges share a colour.
constexpr Color GROUP_COLORS[]{palette::CORAL_SHADE, palette::DEEP_TINT};
/// Zones are low, so that a robot in the air passes over them, and small, so that it is nearly there on
/// entering.
constexpr Vec3 ZONE{0.2f, 0.15f, 0.2f};
/// A pad's throw peaks about this high.
constexpr float THROW_HEIGHT = 2.1f;

// Starts and ends on the same pose, 0 and 360 degrees, so the loop has no visible seam.
Clip Spinning(Object& object, Vec3 axis, float seconds) {
    return Clip{seconds}
        .Loop()
        .PosedAt(IDLE_POSES_PER_SECOND)
        .Easing(Ease::LINEAR)
        .Turn3D(object, {{0, {}}, {seconds, axis * 360.f}});
}

Clip Hovering(Object& object) {
    return Spinning(object, UP, 4)
        .Easing(Ease::IN_OUT)
        .Move(object, {{0, {0, 0}}, {2, {0, 0.12f}}, {4, {0, 0}}});
}

// The zone is a child with its own collider, apart from the solid column on the field itself. The
// box is raised by half its height, so that it stands on the field instead of sinking into it.
DizoZodoTrigger& AddZone(Object& place, Vec3 size = ZONE, Vec3 position = Vec3{0}) {
    Object& zone = place.AddChild("Zone", position);
    zone.Add<BoxCollider>(size, UP * (size.y / 2)).isTrigger = true;
    return zone.Add<DizoZodoTrigger>();
}

void AddNursery(Object& scene, const Level& level, int number) {
    Object& sun = scene.AddChild("Daylight");
    sun.localRotation = LookRotation(DAYLIGHT);
    auto& light = sun.Add<Light>();
    light.ambient = {0.79f, 0.78f, 0.83f};
    light.direct = {0.27f, 0.27f, 0.2f};

    // The level's number is the seed, so a level has the same toys each time it is built.
    const Toys toys = ScatterToys(level, number);
    AddMesh(scene, Mesh{toys.mesh}.Add(FloorMesh(CarpetArea(level))));
    Object& carpet = AddMesh(scene, CarpetMesh(level, toys));
    carpet.Get<MeshRenderer>().picture = fmt::format("robot/carpet_{}/print", PageOf(number) + 1);
    // Laid a little above the print, so that they cover it without fighting it for the same depth.
    AddMesh(carpet, CarpetTrimMesh(level, toys), UP * 0.004f);
    // Between the print at 0 and the trim at 0.004, so the trim stays on top of the band.
    AddMesh(carpet, CarpetBorderMesh(level), UP * 0.002f).Get<MeshRenderer>().color =
        palette::DEEP_TINT.WithAlpha(0.55f);
    // Two high and centred one below the carpet, so its top face is level with the print.
    carpet.Add<BoxCollider>(Vec3{60, 2, 60}, -UP);
    carpet.Add<DizoZodoTeppich>().audioSource = carpet.Add<AudioSource>(AudioClip{"robot/game/carpet"});
}

/// What stands still on a field joins the board's mesh, which goes to the graphics card once.
void AddStill(Mesh& still, const Object& place, const Mesh& part) {
    // Uses the place's local position and heading, which fit the board's mesh because both hang
    // directly from the scene. Parts must be added before `Build` hands the mesh over; later ones
    // would not show.
    still.Add(part, place.localPosition, EulerAngles(place.localRotation));
}

void AddPond(Object& place, Mesh& still) {
    AddStill(still, place, PondMesh());
    float startTime = 0;
    for (const Color scales : {palette::AMBER, palette::SUN}) {
        Object& orbit = place.AddChild("Fish", UP * 0.13f);
        Object& fish = AddMesh(orbit, FishMesh(scales), RIGHT * -0.2f);
        auto& animator =
            orbit.Add<Animator>(Spinning(orbit, UP, 3)
                                    .Easing(Ease::IN_OUT)
                                    .Move(fish, {{0, {0, 0}}, {0.4f, {0, 0.22f}}, {0.8f, {0, 0}}}));
        // The first fish starts at 0 and the second at 1.5, half of the 3-second lap, so they swim
        // on opposite sides of the pond.
        animator.startTime = std::exchange(startTime, 1.5f);
        orbit.Add<DizoZodoFischController>().anim = animator;
    }
}

/// Gives each field of a level its colliders, zones and moving parts.
class BoardBuilder {
public:
    BoardBuilder(Object& root, const Level& plan, DizoZodoController& player)
        : scene(root), level(plan), robot(player), rig(AddCameraRig(scene, level)) {}

    void Build() {
        auto& board = AddMesh(scene, Mesh{}).Get<MeshRenderer>();
        for (const Field& field : level.fields) AddField(field);
        board.mesh = std::make_shared<const Mesh>(BoardMesh(level).Add(still));
        // Every switch of a group works every bridge of that group. A group without switches
        // leaves its bridges unwired.
        for (const auto& [group, bridge] : bridges) {
            for (auto [each, end] = switches.equal_range(group); each != end; ++each) {
                // Both lists grow together, since an animator and its trigger name share an index.
                // Index 0 is already the knob's "Press".
                each->second->animators.emplace_back(bridge->anim);
                each->second->TriggerName.push_back(bridge->isActiveOnStart ? "Deactivate" : "Activate");
            }
        }
    }

private:
    // The column depends on the blocks and not on the thing, so a crystal over a gap gets no
    // ground. Things without a case, such as the robot, add nothing here.
    void AddField(const Field& field) {
        Object& place = scene.AddChild(fmt::format("Field {} {}", field.x, field.z), field.Top());
        place.localRotation = AngleAxis(field.heading, UP);
        if (field.HasBlocks()) AddColumn(place, field);
        switch (field.thing) {
            case CRYSTAL: return AddCrystal(place, 0.44f);
            case CRYSTAL_OVER_GAP: return AddCrystal(place, THROW_HEIGHT);
            case GOAL: return AddGoal(place, still);
            case CHECKPOINT: return AddCheckpoint(place);
            case SWITCH: return AddSwitch(place, field);
            case BRIDGE: return AddBridge(place, field);
            case JUMP_PAD: return AddJumpPad(place);
            case TURBINE: return AddTurbine(place, field);
            case POND: return AddPond(place, still);
            default: return;
        }
    }

    static void AddColumn(Object& place, const Field& field) {
        // An obstacle reaches higher than any jump.
        const float above = field.IsObstacle() ? 5 : 0, below = field.Top().y;
        // The box runs from the ground up to `above` over the field's top. With the top at 0.5, a
        // plain field gets a box 0.5 high centred at -0.25, and an obstacle one 5.5 high centred
        // at 2.25, both reaching down to 0.
        auto& column = place.Add<BoxCollider>(Vec3{1, above + below, 1}, UP * (above - below) / 2.f);
        column.layer = BOARD_LAYER;
        column.friction = 1;
    }

    void AddCrystal(Object& place, float height) {
        Object& object = place.AddChild("Crystal", UP * height);
        object.Add<BoxCollider>(Vec3{0.3f, 0.5f, 0.3f}).isTrigger = true;
        Object& gem = AddMesh(object, CrystalMesh());
        gem.Get<MeshRenderer>().glow = 1;
        // Each crystal starts a second later in the 4-second loop than the one before, so
        // neighbours don't bob in step. Only the gem moves; the trigger box stays put.
        object.Add<Animator>(Hovering(gem)).startTime = crystals;
        AddBlobShadow(scene, object, 0.2f);

        auto& crystal = object.Add<DizoZodoCrystal>();
        // Ids are handed out in the order of the level's fields, so reordering fields changes
        // which crystal has which id. `at` throws if there are fewer ids than crystals.
        crystal.CoinID = robot.coinManager->coins.at(crystals++);
        crystal.audioSource = object.Add<AudioSource>();
        crystal.clip = AudioClip{"robot/game/crystal"};
        crystal.sparkle = AddSparkle(place, UP * (height + 0.3f));
    }

    // Shared by the goal and the checkpoints: a zone that works once and runs one action.
    // `AddCheckpoint` replaces the delay.
    static DizoZodoTrigger& AddStop(Object& place, Action action) {
        place.Add<AudioSource>();
        DizoZodoTrigger& zone = AddZone(place);
        zone.isCheckpoint = zone.OneTimeActivation = true;
        zone.delayForAnimator = 0.2f;
        zone.methods = {std::move(action)};
        return zone;
    }

    static void AddGoal(Object& place, Mesh& still) {
        AddStill(still, place, GoalMesh());
        Object& flag = AddMesh(place, FlagMesh(), {0.42f, 1.15f, 0.42f});
        place.Add<Animator>(Clip{2.4f}
                                .Loop()
                                .PosedAt(IDLE_POSES_PER_SECOND)
                                .Turn3D(flag, {{0, UP * 150.f}, {1.2f, UP * 190.f}, {2.4f, UP * 150.f}}));
        auto& goal = place.Add<DizoZodoCheckpoint>();
        goal.levelFinishedClip = AudioClip{"robot/game/goal"};
        AddStop(place, Bind(goal, &DizoZodoCheckpoint::LevelComplete));
    }

    void AddCheckpoint(Object& place) {
        // Counts up before reading, so the first checkpoint leads to view 1 and view 0 is not used
        // here. A level needs one view more than it has checkpoints, or `at` throws.
        const RigPose next = PoseOf(level, level.views.at(++checkpoints));
        auto& checkpoint = place.Add<DizoZodoCheckpoint>();
        checkpoint.moveCamClip = AudioClip{"robot/game/checkpoint"};
        checkpoint.CamHolder = rig;
        checkpoint.targetCamPosition = next.position;
        checkpoint.targetCamRotation = next.euler;
        checkpoint.duration = 3;

        AddStill(still, place, CheckpointMesh());
        Object& star = AddMesh(place, CheckpointStarMesh(), UP * 0.6f);
        star.Get<MeshRenderer>().glow = 0.6f;
        auto& animator = place.AddChild("Star").Add<Animator>().AddState("Waiting", Hovering(star));
        // The star rises 1.2 from its place at 0.6, reaching 1.8 after 0.4 seconds. The sparkle
        // waits at that height and plays at that moment, while the star is shrinking away, so
        // these numbers must change together.
        animator.AddTriggered("Reached",
                              Clip{0.5f}
                                  .Move(star, {{0, {0, 0}}, {0.4f, {0, 1.2f}}})
                                  .Scale(star, {{0.3f, 1}, {0.5f, 0}})
                                  .At(0.4f, Bind(AddSparkle(place, UP * 1.8f), &ParticleEmitter::Play)));
        DizoZodoTrigger& zone = AddStop(place, Bind(checkpoint, &DizoZodoCheckpoint::Activate));
        zone.delayForAnimator = 0;
        zone.animators = {animator};
        zone.TriggerName = {"Reached"};
    }

    void AddSwitch(Object& place, const Field& field) {
        AddStill(still, place, SwitchBaseMesh());
        Object& knob = AddMesh(place, SwitchKnobMesh(GROUP_COLORS[field.group]));
        knob.Add<AudioSource>(AudioClip{"robot/game/switch"});
        DizoZodoTrigger& zone = AddZone(place, {0.5f, ZONE.y, 0.5f});
        zone.OneTimeActivation = true;
        zone.timeBetweenAnimations = 0.25f;
        // Must be the first entry, as `Build` appends the bridges behind it.
        zone.animators = {knob.Add<Animator>().AddTriggered("Press", Clip{}.Squash(knob, {{0, {1, 0.3f}}}))};
        zone.TriggerName = {"Press"};
        switches.emplace(field.group, &zone);
    }

    void AddBridge(Object& place, const Field& field) {
        constexpr float ROLLED_IN = 0.04f;
        constexpr float ROLL_SECONDS = 0.45f;
        AddStill(still, place, BridgeFrameMesh(GROUP_COLORS[field.group], field.Top().y));
        // A pale copy shows where the deck belongs while it is rolled in.
        AddMesh(place, BridgeDeckMesh(GROUP_COLORS[field.group]), {0, -0.02f, -0.5f})
            .Get<MeshRenderer>()
            .color.a = 0.22f;
        // The deck's origin lies on the field's near edge, and its collider spans 0 to 1 ahead of
        // that, so scaling z rolls the deck out from the edge instead of from the middle.
        Object& deck = AddMesh(place, BridgeDeckMesh(GROUP_COLORS[field.group]), FORWARD * -0.5f);
        deck.Add<BoxCollider>(Vec3{1, 0.3f, 1}, Vec3{0, -0.15f, 0.5f}).layer = BOARD_LAYER;
        deck.Add<AudioSource>(AudioClip{"robot/game/bridge"});

        // The clips outlive this call. Capturing `deck` by reference still holds, because it names
        // the object in the scene and not a local copy.
        const auto roll = [&deck](float from, float to) {
            return Clip{ROLL_SECONDS}.Drive([&deck](float length) { deck.localScale.z = length; },
                                            {{0, from}, {ROLL_SECONDS, to}});
        };
        auto& bridge = deck.Add<DizoZodoBruecke>();
        bridge.isActiveOnStart = field.bridgeStartsOut;
        bridge.anim = deck.Add<Animator>()
                          .AddState("In", roll(ROLLED_IN, ROLLED_IN))
                          .AddTriggered("Activate", roll(ROLLED_IN, 1))
                          .AddTriggered("Deactivate", roll(1, ROLLED_IN));
        bridges.emplace_back(field.group, &bridge);
    }

    void AddJumpPad(Object& place) {
        // Dots along the throw show where it will end.
        Mesh arc;
        // A parabola two fields long: t = 0.1 gives a dot 0.2 ahead and about 0.76 up, t = 0.5 one
        // at the peak of 2.1, one field ahead. The last dot is at t = 0.9, short of the landing.
        for (float t = 0.1f; t < 0.95f; t += 0.08f) {
            arc.Add(SphereMesh(0.045f, palette::SUN_TINT, 6), {0, 4 * THROW_HEIGHT * t * (1 - t), 2 * t});
        }
        AddMesh(place, arc).Get<MeshRenderer>().glow = 1;

        Object& object = AddMesh(place, JumpPadFrameMesh());
        // Only the frame and its sheet are turned about; the dots hang from the field and keep its
        // heading.
        object.localRotation = AngleAxis(180, UP);
        Object& sheet = AddMesh(object, JumpPadSheetMesh());
        object.Add<Animator>().AddOneShot(
            "Activate", Clip{0.6f}.Move(sheet, {{0, {0, 0}}, {0.12f, {0, 0.35f}}, {0.6f, {0, 0}}}));
        auto& pad = object.Add<DizoZodoJumpPad>();
        pad.player = robot;
        DizoZodoTrigger& zone = AddZone(place);
        zone.Owner().tag = JUMP_PAD_TAG;
        zone.methods = {Bind(pad, &DizoZodoJumpPad::Activate)};
    }

    /// How many fields from a turbine its lane ends.
    int LaneLength(const Field& turbine, Vec3 direction) const {
        // A turned direction may come out as 0.9999 or a tiny fraction, which a plain conversion
        // to int would cut to 0. The step's y holds the board's z.
        const IVec2 step = glm::round(Vec2{direction.x, direction.z});
        int length = 0;
        for (int i = 1; i < std::ssize(level.fields); ++i) {
            const Field* field = level.At(turbine.x + i * step.x, turbine.z + i * step.y);
            // Gaps are passed over but not counted as an end: with ground at 1 and 3, a gap at 2
            // and an obstacle at 4, the length is 3. Lower ground doesn't stop the lane, higher
            // ground does.
            if (!field || !field->HasBlocks()) continue;
            if (field->IsObstacle() || field->height > turbine.height) break;
            length = i;
        }
        return length;
    }

    // The wind's zone is derived from the lane. For a lane of 4 it is 2.9 long and centred 2
    // ahead, so it covers 0.55 to 3.45, from just past the turbine's own field to just short of
    // the last one, which begins at 3.5.
    void AddTurbine(Object& place, const Field& field) {
        const int lane = LaneLength(field, place.Forward());
        AddStill(still, place, TurbineHousingMesh());
        Object& axle = place.AddChild("Turbine", UP * TURBINE_AXLE);
        Object& rotor = AddMesh(axle, TurbineRotorMesh(), FORWARD * 0.12f);
        // A third of a blade's spacing a pose, so that the four blades are seen to turn forward.
        constexpr float TURN_SECONDS = 12 / IDLE_POSES_PER_SECOND;
        axle.Add<Animator>(Spinning(rotor, FORWARD, TURN_SECONDS));
        AddWind(axle, lane);
        auto& turbine = axle.Add<DizoZodoTurbine>();
        turbine.player = robot;

        // It is wider than the turbine's rays, so a robot that drives in is blown once, when its step is
        // over. The lane's last field is out of the wind.
        DizoZodoTrigger& zone = AddZone(place, {0.9f, ZONE.y, lane - 1.1f}, FORWARD * (lane / 2.f));
        zone.Owner().tag = TURBINE_TAG;
        zone.permanentEffect = true;
        zone.methods = {Bind(turbine, &DizoZodoTurbine::Activate)};
    }

    // `scene` and `level` must stay declared before `rig`, whose initialiser reads them.
    Object& scene;
    const Level& level;
    DizoZodoController& robot;
    Object& rig;
    Mesh still;
    // The next crystal's index among the ids, and its start time.
    int crystals = 0;
    int checkpoints = 0;
    // Several switches may share a group. The pointers don't own anything; the triggers belong to
    // their zones.
    std::multimap<int, DizoZodoTrigger*> switches;
    std::vector<std::pair<int, DizoZodoBruecke*>> bridges;
};

}  // namespace

// The level must have a field with the robot, since the search result is used unchecked.
DizoZodoController& AddBoard(Object& scene, const Level& level, int number) {
    DizoZodoController& robot = AddRobot(scene, *std::ranges::find(level.fields, ROBOT, &Field::thing));
    // Must be set before `Build`, where each crystal looks up its id in this list.
    robot.coinManager->coins = CrystalIdsOf(number);
    robot.coinManager->requieredCoins = level.crystalsNeeded;
    AddNursery(scene, level, number);
    // The builder is gone after this statement, so no callback may hold on to it.
    BoardBuilder{scene, level, robot}.Build();
    AddConfetti(scene);
    return robot;
}

}  // namespace kiro::robot
