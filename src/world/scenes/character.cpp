/*
 * Builds Kiro on foot or in his rocket. AddBody makes what both share: the player object with
 * collider and controller, the puppet under it with its animator, the sounds, the shadow and the
 * camera. AddKiro or AddRocketKiro then fills the still empty animator with states, whose names
 * are the triggers that start them. Clips call back into the sound manager and the controller at
 * set moments, and on foot Wardrobe matches gear, height and shadow to the way of travel.
 */
#include "world/scenes/character.h"

#include "app/widgets/palette.h"
#include "engine/input/touch_area.h"
#include "engine/physics/rigidbody.h"
#include "world/character/followers.h"
#include "world/scenes/kiro_clips.h"
#include "world/scenes/layout.h"
#include "world/zones/triggers.h"

namespace kiro::world {

using namespace engine;

namespace {

using Sound = void (KiroSoundManager::*)();

/// In halves of the view.
constexpr float ART_IN_USE_ABOVE_AND_BELOW = 0.2f;

/// Dresses Kiro for the way in which he travels.
class Wardrobe : public Component {
public:
    Ref<KiroInputController> kiro;
    SkateGear gear;
    Ref<Object> shadow;

private:
    // Height and visibility are set anew each time, not added to, so other code cannot keep its
    // own value for them.
    void OnLateFrame() override {
        const bool skates = kiro->IsOnSkateboard();
        gear.board->SetActive(skates);
        gear.helmet->SetActive(skates);
        // The puppet moves in the player's units, the shadow in the puppet's, which are scaled by
        // KIRO_SCALE. Raising one by 0.36 * 0.85 = 0.306 and lowering the other by 0.36 therefore
        // cancel out, and the shadow stays on the ground.
        Owner().localPosition.y = skates ? BOARD_HEIGHT * KIRO_SCALE : 0;
        shadow->localPosition.y = skates ? -BOARD_HEIGHT : 0;
        shadow->SetActive(!kiro->IsUnderwater());
    }
};

KiroSoundManager& AddSounds(Object& player) {
    return player.Add<KiroSoundManager>();
}

// FollowKiro moves the parent, and the camera keeps its fixed offset below it, so the height above
// the feet is set in one place.
Camera& AddFollowingCamera(Object& scene, Object& player) {
    Object& follower = scene.AddChild("FollowKiro");
    follower.Add<FollowKiro>().Kiro = player;
    Object& eye = follower.AddChild("Camera", Vec3{0, layout::CAMERA_ABOVE_FEET, -10});
    eye.tag = "MainCamera";
    auto& camera = eye.Add<Camera>();
    camera.halfHeight = layout::CAMERA_HALF_HEIGHT;
    // Kiro walks and rides sideways; up and down the camera goes only with the lifts, a few units a second,
    // and art that let its texels go takes tens of milliseconds to make them again. So a fifth of the view
    // above and below is ahead enough, and the sea floor's art lets go while Kiro is at the harbour above it.
    camera.artInUseWithin = {1, ART_IN_USE_ABOVE_AND_BELOW};
    camera.background = palette::SKY;
    return camera;
}

/// All of the character but its animations.
Character AddBody(Object& scene) {
    // The player's origin is at his feet.
    Object& player = scene.AddChild("Kiro", Vec2{0, layout::SURFACE_Y}).SetOrder(layout::order::KIRO);
    player.tag = PLAYER_TAG;
    // A box of 0.5 each way, centred 0.25 up, so its lower edge is level with the feet.
    player.Add<BoxCollider2D>(Vec2{0.5f}, Vec2{0, 0.25f});
    player.Add<Rigidbody>().isKinematic = true;

    KiroPuppet& puppet = AddKiroPuppet(player, {}, KIRO_SCALE);
    Object& shadow = AddSprite(puppet.Owner(), "world/marks/kiro_shadow");
    // First among the puppet's children, the shadow lies behind the parts of the body.
    shadow.SetSiblingIndex(0);
    KiroSoundManager& sounds = AddSounds(player);

    auto& controller = player.Add<KiroInputController>();
    controller.kiroRenderer = puppet;
    controller.animator = puppet.Owner().Add<Animator>();
    // A braced list is evaluated from left to right, and the camera's follower is made here, after
    // the controller. It thus takes its step after Kiro has taken his and does not trail by a
    // frame.
    return {controller, puppet, sounds, shadow.Get<SpriteRenderer>(), AddFollowingCamera(scene, player)};
}

/// A state that passes into `rest` by itself.
void AddModeChange(const Character& kiro, const std::string& name, const std::string& rest) {
    kiro.controller.animator->AddTriggered(name, clips::Hop(kiro.puppet))
        .AddTransition({.from = name, .to = rest, .atEnd = true});
}

// Reset can be reached from wherever he is, since its transition names no `from`. The three mode
// changes at the end play a hop and then pass on to the resting state of the new mode without a
// further trigger.
void AddWaysOfTravel(const Character& kiro) {
    const auto sound = [&](Sound which) { return Bind(kiro.sounds, which); };
    const auto withSteps = [&](Clip gait) {
        const Action step = sound(&KiroSoundManager::PlayWalkSound);
        // A gait holds two footfalls, one at its start and one halfway: a clip of 1 second sounds
        // at 0 and at 0.5.
        return gait.At(0, step).At(gait.Length() / 2, step);
    };
    const KiroPuppet& puppet = kiro.puppet;
    kiro.controller.animator
        ->AddState("Reset", puppet.Standing().At(0, sound(&KiroSoundManager::ResetWalkSound)))
        .AddTransition({.to = "Reset", .trigger = "Reset"})
        .AddTriggered("Gehen", withSteps(puppet.Walking()))
        .AddTriggered("Rennen", withSteps(puppet.Running()))
        .AddTriggered("IdleUnterwasser", clips::Floating(puppet))
        .AddTriggered("Tauchen", clips::Swimming(puppet).At(0, sound(&KiroSoundManager::PlaySwimmSound)))
        .AddTriggered("IdleSkateboard", clips::Balancing(puppet))
        .AddTriggered("Skateboard", clips::Skating(puppet).At(0, sound(&KiroSoundManager::PlaySkateSound)))
        .AddTriggered("RingHoch", clips::IntoTheRing(puppet).At(0, sound(&KiroSoundManager::PlayRingSound)));
    AddModeChange(kiro, "WechselNormal", "Reset");
    AddModeChange(kiro, "WechselUnterwasser", "IdleUnterwasser");
    AddModeChange(kiro, "WechselSkateboard", "IdleSkateboard");
}

// The last event of a trick gives the inputs back through the relay, so a new trick belongs in
// `add` and not directly in the animator.
void AddTricks(const Character& kiro) {
    auto& relay = kiro.puppet.Owner().Add<KiroAnimationControler>();
    relay.kiro = kiro.controller;
    const auto add = [&](const std::string& name, Clip trick, Sound sound) {
        // `At` changes the clip in place; its result can be dropped, and the finished clip is
        // moved into the animator afterwards.
        trick.At(0.1f, Bind(kiro.sounds, sound))
            .At(trick.Length(), Bind(relay, &KiroAnimationControler::enableInputs));
        kiro.controller.animator->AddTriggered(name, std::move(trick));
    };
    add("Idle", clips::Idle(kiro.puppet), &KiroSoundManager::PlayAugenklappern);
    add("Freudensprung", clips::JumpForJoy(kiro.puppet), &KiroSoundManager::PlayFreudensprung);
    add("Handstand", clips::Handstand(kiro.puppet), &KiroSoundManager::PlayHandstand);
    add("Popo", clips::PlumpDown(kiro.puppet), &KiroSoundManager::PlayPopo);
    add("Drehwirbel", clips::Twirl(kiro.puppet), &KiroSoundManager::PlayDrehwirbel);
}

}  // namespace

// The board hangs on the puppet as a whole, so moving legs do not carry it along; the helmet hangs
// on the head and nods with it.
SkateGear AddSkateGear(KiroPuppet& puppet) {
    return {AddSprite(puppet.Owner(), "world/marks/skateboard", {0.05f, -BOARD_HEIGHT}),
            AddSprite(*puppet.head, "world/marks/helmet", {0, 0.9f})};
}

Character AddKiro(Object& scene) {
    const Character kiro = AddBody(scene);
    // This sits on the player and not on the puppet, so it keeps its height when the board lifts
    // him.
    kiro.controller.Owner().Add<TouchArea>(Rect{{-0.9f, 0}, {0.9f, 2.3f}});
    AddWaysOfTravel(kiro);
    AddTricks(kiro);

    // Its references must be filled before its first late frame, which follows them without a
    // check.
    auto& wardrobe = kiro.puppet.Owner().Add<Wardrobe>();
    wardrobe.kiro = kiro.controller;
    wardrobe.gear = AddSkateGear(kiro.puppet);
    wardrobe.shadow = kiro.shadow.Owner();
    return kiro;
}

// The rocket has just three states and gets no Wardrobe, which would put the puppet's height back
// to 0 and undo the -1.95 set here.
Character AddRocketKiro(Object& scene) {
    const Character kiro = AddBody(scene);
    kiro.controller.isInSpace = true;
    kiro.controller.useInitPos = false;
    kiro.controller.SetUpdateInitPos(false);
    kiro.shadow.SetEnabled(false);

    KiroPuppet& puppet = kiro.puppet;
    puppet.Owner().localPosition.y = -1.95f;
    AddSprite(*puppet.head, "world/space/helmet");
    Object& flame = AddSprite(*puppet.axis, "world/space/flame", {-2, -0.8f});
    AddSprite(*puppet.axis, "world/space/rocket", {0.1f, -0.7f});

    // `thrust` sets both the length of the flame and the tilt: 0.3 gives 1.2 degrees, 1.4 gives
    // 5.6. The two poses differ only in height and gills.
    const auto flight = [&](float seconds, float thrust, KiroPose::Mouth mouth) {
        const KiroPose low{
            .nearArm = 30, .farArm = 60, .nearLeg = 80, .farLeg = 80, .tail = 14, .mouth = mouth};
        KiroPose high = low;
        high.shift.y = 0.18f;
        high.gills = 9;
        Keys<Vec2> flicker;
        // Thirteen keys, the odd ones at 0.8 of full size: a thrust of 0.8 flickers between 0.8
        // and 0.64 in length. Key 12 is even like key 0, so the loop closes without a jump.
        for (int key = 0; key <= 12; ++key)
            flicker.push_back({seconds * key / 12, Vec2{thrust, 1} * (key % 2 ? 0.8f : 1)});
        return puppet.Sway(seconds, low, high).Squash(flame, flicker).Turn(*puppet.axis, {{0, 4 * thrust}});
    };
    const Action roar = Bind(kiro.sounds, &KiroSoundManager::PlayRaketenSound);
    // Hovering, he bobs slowly, and so in steps: between them he is not drawn again.
    constexpr float HOVERING_POSES_PER_SECOND = 20;
    kiro.controller.animator
        ->AddState("Reset", flight(2.4f, 0.3f, KiroPose::Mouth::SMILE).PosedAt(HOVERING_POSES_PER_SECOND))
        .AddTransition({.to = "Reset", .trigger = "Reset", .blend = 0.4f})
        .AddTriggered("Gehen", flight(1, 0.8f, KiroPose::Mouth::SMILE).At(0, roar))
        .AddTriggered("Rennen", flight(1, 1.4f, KiroPose::Mouth::LAUGH).At(0, roar));
    return kiro;
}

}  // namespace kiro::world
