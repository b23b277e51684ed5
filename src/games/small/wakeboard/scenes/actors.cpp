/*
 * Assembles the rider, the elephant and the rope from nested objects, so that several motions can
 * act on one figure without overwriting one another. A body carries the physics and its driver,
 * the keel below it tips with the flight, and the deck or boat below that rocks. The dressing
 * functions hang pictures and animators on these levels and return the point where the rope is
 * fastened, which therefore follows every tilt above it. One player or two is read from the
 * settings while building, so that choice must be made beforehand.
 */
#include "games/small/wakeboard/scenes/actors.h"

#include "app/widgets/kiro_puppet.h"
#include "app/widgets/palette.h"
#include "engine/graphics/sprite_renderer.h"
#include "games/small/wakeboard/rope.h"
#include "games/small/wakeboard/scenes/lanes.h"
#include "games/small/wakeboard/wakeboard_game_sound_manager.h"
#include "games/small/wakeboard/wakeboard_menu.h"
#include "games/small/wakeboard/wakeboard_settings.h"

namespace kiro::small {

using namespace engine;
using Eyes = KiroPose::Eyes;
using Mouth = KiroPose::Mouth;

namespace {

/// Both bodies are balls, which slip over an obstacle's edge where a box would catch on it.
constexpr float BODY_RADIUS = 0.5f;
// Serves as the elephant's starting x, with the rider at 0. Both drivers get the same TOW_SPEED.
constexpr float ROPE_LENGTH = 5.4f;

/// Tips its object's nose up while the body above it rises, and down while it sinks.
class Pitch : public Component {
    void OnLateFrame() override {
        constexpr float DEGREES_PER_SPEED = 2.2f;
        constexpr float QUICKNESS = 12;
        // A take-off at JUMP_SPEED 8 asks for 8 * 2.2 = 17.6 degrees, and the same speed downwards
        // for -17.6.
        const float wanted = Owner().FindAbove<Rigidbody>()->velocity.y * DEGREES_PER_SPEED;
        // Closes a share of the gap each frame, at 60 frames a second 12 / 60 = a fifth, so the
        // nose swings over and does not snap when the speed changes at take-off or landing.
        degrees = Lerp(degrees, wanted, QUICKNESS * FrameTime());
        Owner().SetAngle(degrees);
    }

    float degrees = 0;
};

/// Tells the puppet's animator what the rider is doing.
class RiderActing : public Component {
    void OnFrame() override {
        // The puppet hangs several levels below the body, so the driver is searched for upwards,
        // while the animator sits on this very object.
        const auto& rider = *Owner().FindAbove<WakeboardPlayerControler>();
        auto& animator = Owner().Get<Animator>();
        // Rising and sinking both count as flying; a vertical speed of up to 0.05 still counts as
        // riding.
        animator.SetFlag("flying", std::abs(rider.Owner().Get<Rigidbody>().velocity.y) > 0.05f);
        animator.SetFlag("fallen", rider.IsGameOver());
        animator.SetFlag("won", rider.IsGameFinished());
    }
};

// Driver must be a component with speed and jumpSpeed. Both bodies are tagged as the player, so
// the order in which they are added matters to a search by tag.
template <class Driver>
Driver& AddBody(Object& scene, std::string name, Lane lane, float x) {
    // The centre lies one radius above the water line, so the ball starts out just touching it:
    // for the rider at -2.7 + 0.5 = -2.2.
    Object& body = scene.AddChild(std::move(name), Vec2{x, lane.waterLine + BODY_RADIUS});
    body.tag = "Player";
    body.Add<Rigidbody>().freezeRotation = ALL_AXES;
    auto& ball = body.Add<CircleCollider2D>(BODY_RADIUS);
    ball.friction = 0;
    // Layer and mask both name the lane, which keeps the two bodies from colliding with each other
    // or with the other's obstacles.
    lane.Admit(ball);
    auto& driver = body.Add<Driver>();
    driver.speed = TOW_SPEED;
    driver.jumpSpeed = JUMP_SPEED;
    return driver;
}

/// A child at the body's lowest point that tips with its flight.
Object& AddKeel(Object& body) {
    Object& keel = body.AddChild("Keel", Vec2{0, -BODY_RADIUS});
    keel.Add<Pitch>();
    return keel;
}

ParticleStyle Spray() {
    return {.sprites = {"small/wakeboard/drop"},
            .colors = {WHITE, palette::SKY_TINT},
            .perSecond = 45,
            .burst = 14,
            .area = {0.6f, 0.05f, 0},
            .direction = glm::normalize(Vec3{-0.5f, 1, 0}),
            .spread = 28,
            .speed = {1.2f, 3.6f},
            .life = {0.3f, 0.5f},
            .size = {0.1f, 0.3f},
            .gravity = {0, -8, 0},
            .growth = 0.4f,
            .posesPerSecond = POSES_PER_SECOND};
}

void AnimateKiro(KiroPuppet& kiro) {
    const KiroPose ride{.lean = 8, .head = -4, .nearArm = 78, .farArm = 72, .nearLeg = -14, .farLeg = 18};
    // Crouch and fly start as copies of the ride pose and change a few parts, so a new value in
    // ride carries over to them wherever they do not set their own.
    KiroPose crouch = ride;
    crouch.squash = {1.02f, 0.96f};
    crouch.gills = -9;
    crouch.tail = 14;
    KiroPose fly = ride;
    fly.gills = 14;
    fly.nearArm = -120;
    fly.tail = -24;
    fly.mouth = Mouth::LAUGH;
    const KiroPose startled{.shift = {-0.9f, 1},
                            .lean = 50,
                            .gills = 22,
                            .nearArm = -130,
                            .farArm = 130,
                            .nearLeg = 50,
                            .farLeg = 70,
                            .mouth = Mouth::WONDER};
    const KiroPose afloat{.shift = {-2, -1.3f},
                          .lean = 10,
                          .gills = -16,
                          .nearArm = -110,
                          .farArm = 110,
                          .eyes = Eyes::HAPPY,
                          .mouth = Mouth::LAUGH};

    auto& animator = kiro.Owner().Add<Animator>();
    animator.AddState("Ride", kiro.Sway(0.9f, ride, crouch).PosedAt(POSES_PER_SECOND))
        .AddState("Fly", kiro.Sway(1, fly, fly))
        .AddState("Fall", kiro.Poses({{0, ride}, {0.25f, startled}, {0.65f, afloat}}))
        .AddState("Cheer", kiro.Cheering());
    // A run can end on the water or in the air, so both states need both exits. Fall and Cheer get
    // no transition out and are final.
    for (const char* state : {"Ride", "Fly"}) {
        animator.AddTransition({.from = state, .to = "Fall", .flag = "fallen"})
            .AddTransition({.from = state, .to = "Cheer", .flag = "won"});
    }
    animator.AddTransition({.from = "Ride", .to = "Fly", .flag = "flying"})
        .AddTransition({.from = "Fly", .to = "Ride", .flag = "flying", .flagIs = false});
    // Needs the animator added above on the same object, since it sets that animator's flags.
    kiro.Owner().Add<RiderActing>();
}

/// Returns where the rope ends.
Object& DressRider(WakeboardPlayerControler& rider) {
    Object& body = rider.Owner().SetOrder(lake_order::RIDER);
    Object& deck = AddKeel(body).AddChild("Deck", Vec2{0, 0.14f}).SetScale(0.76f);
    // This rocking turns the deck while Pitch turns the keel above it, so the two angles add up.
    // On one object they would overwrite each other.
    body.Add<Animator>(
        Clip{1.1f}.Loop().PosedAt(POSES_PER_SECOND).Turn(deck, {{0, 0}, {0.55f, 3}, {1.1f, 0}}));
    AddSprite(deck, "small/wakeboard/board");
    AnimateKiro(AddKiroPuppet(deck, {0, 0.04f}));
    rider.splashEffect = body.AddChild("Spray", Vec2{-0.7f, -BODY_RADIUS})
                             .SetOrder(lake_order::SPRAY)
                             .Add<ParticleEmitter>(Spray());
    // As a child of the deck the hand shares its tilt and its scale: 0.84 * 0.76 puts it about
    // 0.64 ahead of the deck's origin.
    return deck.AddChild("Hand", Vec2{0.84f, 1.02f});
}

/// With one player the boat weaves further out on the lake, where its hull rides above the obstacles'
/// tops: neither hides the other.
Animator& AddWeaving(Object& course) {
    // The course hangs from a body in the elephant's lower lane, so it is first raised to the
    // rider's water: -2.7 + 3.4 = 0.7. With FURTHER_OUT the boat is lifted by 2 in all.
    constexpr float LIFT = RIDER_LANE.waterLine - ELEPHANT_LANE.waterLine;
    constexpr float FURTHER_OUT = 1.3f;
    const Vec3 near{0, LIFT + FURTHER_OUT, 3.4f}, far{0.5f, LIFT + FURTHER_OUT, 5.4f};
    // Straight has no clip and leaves the course where it was put, until the flag animateMovement
    // starts the weave. With no blending the change to the lifted place is immediate.
    return course.Add<Animator>()
        .AddState("Straight")
        .AddState("Weave",
                  Clip{6}.Loop().PosedAt(POSES_PER_SECOND).Move3D(course, {{0, near}, {3, far}, {6, near}}))
        .AddTransition({.from = "Straight", .to = "Weave", .flag = "animateMovement", .blend = 0});
}

/// Returns where the rope begins.
Object& DressElephant(ElefantMotor& elephant) {
    const bool alone = !WakeboardSettings::_isMultiplayer;
    // Alone, the boat is drawn behind the obstacles and the rider; with two players it comes in
    // front of them and of the still water.
    Object& keel = AddKeel(elephant.Owner().SetOrder(alone ? lake_order::FAR_BOAT : lake_order::ELEPHANT));
    // The weave moves this level and the rocking the boat inside it, while Pitch tips the keel
    // around both, so neither animator touches the other's object.
    Object& course = keel.AddChild("Course");
    elephant._anim = AddWeaving(course);

    Object& boat = course.AddChild("Boat", Vec2{0, 0.1f}).SetScale(alone ? 1.1f : 0.8f);
    AddSprite(boat, "small/wakeboard/elephant_body");
    Object& head = AddSprite(boat, "small/wakeboard/elephant_head", {0.12f, 1});
    AddSprite(boat, "small/wakeboard/boat");
    Object& wake = AddSprite(boat, "small/wakeboard/wake", {-1.6f, -0.2f}).SetScale(0.5f);
    if (alone) AddSprite(course, "small/wakeboard/bow_wave", {0, -0.2f});

    // Each track ends on the value it began with, so the loop closes without a jump. For Idle the
    // bow goes from -1 to 1 and back within 2.4 seconds, and the wake from 0.6 to 0.75 and back.
    const auto rocking = [&](float seconds, float bow, float foam) {
        return Clip{seconds}
            .Loop()
            .Turn(boat, {{0, bow}, {seconds / 2, bow + 2}, {seconds, bow}})
            .Turn(head, {{0, 3}, {seconds / 2, -3}, {seconds, 3}})
            .Scale(wake, {{0, foam}, {seconds / 2, foam * 1.25f}, {seconds, foam}});
    };
    // The motor is revved for as long as the start takes, and a bell says when to hold on.
    constexpr float REVVING = WakeboardMenu::START_DELAY;
    Keys<Vec2> shudder;
    // The 31 keys alternate between 0 and 0.06. The last index, 30, is even, so the shudder ends
    // with the boat back at its own height.
    for (int i = 0; i <= 30; ++i) shudder.push_back({REVVING * i / 30, {0, i % 2 * 0.06f}});
    // Start is set off by a trigger and passes to Drive at its own end; no transition leads back
    // to Idle. The head's third key lies at 1.4 seconds, so START_DELAY has to stay longer than
    // that for the keys to remain in order.
    keel.Add<Animator>()
        .AddState("Idle", rocking(2.4f, -1, 0.6f).PosedAt(POSES_PER_SECOND))
        .AddTriggered("Start",
                      Clip{REVVING}
                          .At(REVVING - 0.5f, [] { WakeboardGameSoundManager::Get().PlayBojeSound(); })
                          .Move(boat, shudder)
                          .Turn(boat, {{0, 0}, {REVVING, 5}})
                          .Turn(head, {{0, 0}, {0.5f, 22}, {1.4f, 22}, {REVVING, 0}})
                          .Scale(wake, {{0, 0.6f}, {REVVING, 2}}))
        .AddState("Drive", rocking(0.7f, 2, 1.8f))
        .AddTransition({.from = "Start", .to = "Drive", .atEnd = true});
    return boat.AddChild("Cleat", Vec2{-1.66f, 0.76f});
}

}  // namespace

// The result holds references to the two drivers and is valid for as long as their objects exist.
Actors AddActors(Object& scene) {
    // The rider comes first, so he is the one that a search for the player finds.
    auto& rider = AddBody<WakeboardPlayerControler>(scene, "Kiro", RIDER_LANE, 0);
    auto& elephant = AddBody<ElefantMotor>(scene, "Elefant", ELEPHANT_LANE, ROPE_LENGTH);

    auto& rope = rider.Owner().AddChild("Rope").Add<Rope>();
    rope.target = DressRider(rider);
    rope.origin = DressElephant(elephant);
    // The line goes on the rope's own object. It must be set before the rope starts, because
    // Rope::OnStart reaches through lr to set the drawing order.
    rope.lr = rope.Owner().Add<Line>();
    rope.lr->width = 0.06f;
    rope.lr->color = palette::EARTH_SHADE;
    return {rider, elephant};
}

}  // namespace kiro::small
