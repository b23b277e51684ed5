/*
 * Builds a jointed figure from sprites and makes the clips that move it. OnAdded sets up nested
 * objects, each of which carries its own part of a motion. Poses turns a list of whole-body poses
 * into one track per joint, and Sway, Gait and the named motions are built on it. A clip refers to
 * the objects of the puppet that made it, so it needs a puppet that is already built and fits no
 * other. The functions at the end place a puppet, and two of them also give it an animator.
 */
#include "app/widgets/kiro_puppet.h"

#include "engine/graphics/displayed.h"
#include "engine/graphics/sprite_renderer.h"

namespace kiro {

using namespace engine;
using Eyes = KiroPose::Eyes;
using Mouth = KiroPose::Mouth;

namespace {

// How far above the feet the point lies about which he leans.
constexpr float MIDDLE_HEIGHT = 1.3f;

struct Gill {
    Vec2 root;
    float angle;
    float size;
};
// The gills of one side; AddHead mirrors them for the other.
constexpr Gill GILLS[] = {{{0.72f, 1.02f}, 52, 1}, {{0.84f, 0.8f}, 19, 1}, {{0.86f, 0.54f}, -14, 0.88f}};

Sprite Piece(const std::string& name) {
    return "app/puppet/kiro_" + name;
}

Sprite PictureOf(Eyes eyes) {
    return Piece(eyes == Eyes::OPEN ? "eyes" : eyes == Eyes::CLOSED ? "eyes_closed" : "eyes_happy");
}

Sprite PictureOf(Mouth mouth) {
    return Piece(mouth == Mouth::SMILE   ? "mouth_smile"
                 : mouth == Mouth::LAUGH ? "mouth_laugh"
                                         : "mouth_wonder");
}

/// One field of every pose, as the keys of a track.
template <class Read>
auto Track(const Keys<KiroPose>& poses, Read read) {
    // Reading a member through a const pose yields a const reference; decay strips it, so that
    // shift gives keys of Vec2 and lean keys of float.
    Keys<std::decay_t<std::invoke_result_t<Read, const KiroPose&>>> keys;
    for (const auto& [time, pose] : poses) keys.push_back({time, std::invoke(read, pose)});
    return keys;
}

/// Two steps: the second is the first with the limbs changed over. Between them he is `lift` off the ground.
Clip Gait(const KiroPuppet& kiro, float seconds, const KiroPose& step, float lift) {
    // Lean, gills, squash and face stay the same in both steps. Walking has the near leg at 32 and
    // the far one at -28, so here they become -28 and 32, and the tail goes from 9 to -9.
    KiroPose other = step;
    std::swap(other.nearLeg, other.farLeg);
    std::swap(other.nearArm, other.farArm);
    other.tail = -step.tail;
    other.head = -step.head;
    Keys<Vec2> bounce;
    // Odd quarters are in the air, even ones on the ground. Walking takes 0.56 seconds, so he is
    // 0.09 up at 0.14 and 0.42, and down at 0, 0.28 and 0.56, when a step is at its widest.
    for (int quarter = 0; quarter <= 4; ++quarter)
        bounce.push_back({seconds * quarter / 4, {0, quarter % 2 * lift}});
    // The bounce goes to the axis, because Poses already moves the feet by the pose's shift; on
    // separate objects the two add up.
    return kiro.Sway(seconds, step, other).Move(*kiro.axis, bounce);
}

}  // namespace

// Each level takes one kind of motion: the feet shift and squash, so that he is stretched from the
// ground up, the axis bounces in a gait, and the middle leans.
void KiroPuppet::OnAdded() {
    feet = Owner().AddChild("Feet");
    axis = feet->AddChild("Axis", Vec2{0, MIDDLE_HEIGHT});
    middle = axis->AddChild("Middle");
    // Lowered by as much as the axis is raised, so the pieces keep their places measured from the
    // feet while the lean turns about the middle.
    Object& trunk = middle->AddChild("Trunk", Vec2{0, -MIDDLE_HEIGHT});
    farArm = AddSprite(trunk, Piece("arm_far"), {0.4f, 1.04f});
    tail = AddSprite(trunk, Piece("tail"), {-0.38f, 0.52f});
    farLeg = AddSprite(trunk, Piece("leg_far"), {0.22f, 0.4f});
    nearLeg = AddSprite(trunk, Piece("leg"), {-0.22f, 0.4f});
    AddSprite(trunk, Piece("body"), {0, 0.4f});
    nearArm = AddSprite(trunk, Piece("arm"), {-0.36f, 1.02f});
    AddHead(trunk);
}

void KiroPuppet::AddHead(Object& trunk) {
    head = trunk.AddChild("Head", Vec2{0, 1.2f});
    for (float side : {-1.f, 1.f}) {
        Object& tuft = head->AddChild("Gills");
        // A side of -1 mirrors the whole tuft, so a root at 0.72 comes to lie at -0.72.
        tuft.localScale.x = side;
        for (const Gill& gill : GILLS) {
            gills.push_back(
                AddSprite(tuft, Piece("gill"), gill.root).SetAngle(gill.angle).SetScale(gill.size));
        }
    }
    AddSprite(*head, Piece("head"));
    mouth = AddSprite(*head, PictureOf(Mouth::SMILE), {0.13f, 0.3f});
    eyes = AddSprite(*head, PictureOf(Eyes::OPEN), {0.125f, 0.71f});
    // He blinks in poses on the beat, so that a blink changes the picture on the frames on which his other
    // motions do.
    constexpr float BLINK_POSES_PER_SECOND = 20;
    // The blink has an animator of its own and goes on beside whatever clip the puppet plays. That
    // clip changes the eyes' picture and this one their scale, so neither overwrites the other.
    // They stay open until 3.5 seconds, are a tenth as high at 3.6 and open again at 3.7.
    eyes->Add<Animator>(Clip{3.7f}
                            .Loop()
                            .PosedAt(BLINK_POSES_PER_SECOND)
                            .Squash(*eyes, {{3.5f, {1, 1}}, {3.6f, {1, 0.1f}}, {3.7f, {1, 1}}}));
}

// Multiplies the alpha instead of setting it, so that what the state already holds still counts.
// The flip negates the matrix's x axis and leaves the object's own scale alone.
void KiroPuppet::Affect(DisplayState& state) const {
    state.alpha *= visible ? alpha : 0;
    if (flipX) state.matrix[0] = -state.matrix[0];
}

// The last key's time is the length of the clip, so the list must not be empty and must be in
// order of time. Each pose sets every joint: a field that a pose leaves out is driven to its
// default, not left as it was.
Clip KiroPuppet::Poses(const Keys<KiroPose>& poses) const {
    Clip clip{poses.back().time};
    clip.Move(*feet, Track(poses, &KiroPose::shift))
        .Squash(*feet, Track(poses, &KiroPose::squash))
        .Turn(*middle, Track(poses, &KiroPose::lean))
        .Turn(*head, Track(poses, &KiroPose::head))
        .Turn(*nearArm, Track(poses, &KiroPose::nearArm))
        .Turn(*farArm, Track(poses, &KiroPose::farArm))
        .Turn(*nearLeg, Track(poses, &KiroPose::nearLeg))
        .Turn(*farLeg, Track(poses, &KiroPose::farLeg))
        .Turn(*tail, Track(poses, &KiroPose::tail))
        .Frames(*eyes, Track(poses, [](const KiroPose& pose) { return PictureOf(pose.eyes); }))
        .Frames(*mouth, Track(poses, [](const KiroPose& pose) { return PictureOf(pose.mouth); }));
    for (const auto& gill : gills) clip.Turn(*gill, Track(poses, &KiroPose::gills));
    return clip;
}

// Begins and ends in the same pose, so the loop closes without a jump; the other pose comes at
// half time.
Clip KiroPuppet::Sway(float seconds, const KiroPose& there, const KiroPose& back) const {
    return Poses({{0, there}, {seconds / 2, back}, {seconds, there}}).Loop();
}

Clip KiroPuppet::Standing() const {
    // He breathes so slowly that ten poses a second show it: between them he is not drawn again.
    constexpr float POSES_PER_SECOND = 10;
    return Sway(2.6f, {.gills = -3},
                {.squash = {0.99f, 1.025f}, .head = 2, .gills = 5, .nearArm = -29, .farArm = 34, .tail = -9})
        .PosedAt(POSES_PER_SECOND);
}

namespace {

// Shared by the endless wave and the greeting, so that both look alike.
constexpr float WAVE_SECONDS = 0.8f;
constexpr KiroPose WAVE_OUT{.head = 5, .farArm = 84, .mouth = Mouth::LAUGH};
constexpr KiroPose WAVE_IN{
    .squash = {0.99f, 1.02f}, .head = 8, .gills = 7, .farArm = 122, .tail = -12, .mouth = Mouth::LAUGH};

}  // namespace

Clip KiroPuppet::Waving() const {
    return Sway(WAVE_SECONDS, WAVE_OUT, WAVE_IN);
}

Clip KiroPuppet::Cheering() const {
    const KiroPose down{.squash = {1.06f, 0.92f},
                        .gills = 10,
                        .nearArm = -70,
                        .farArm = 70,
                        .eyes = Eyes::HAPPY,
                        .mouth = Mouth::LAUGH};
    const KiroPose up{.shift = {0, 0.5f},
                      .gills = -8,
                      .nearArm = -118,
                      .farArm = 118,
                      .nearLeg = -24,
                      .farLeg = 36,
                      .tail = 16,
                      .eyes = Eyes::HAPPY,
                      .mouth = Mouth::LAUGH};
    return Sway(0.6f, down, up);
}

// Both poses have the same shift, so he stays lowered while the legs swing against each other: the
// near one from 24 to 54, the far one from 66 to 36.
Clip KiroPuppet::Sitting() const {
    // He swings his legs slowly, and so in steps, as he breathes standing.
    constexpr float POSES_PER_SECOND = 20;
    return Sway(1.8f, {.shift = {0, -0.24f}, .head = 4, .nearLeg = 24, .farLeg = 66},
                {.shift = {0, -0.24f}, .head = 7, .gills = 6, .nearLeg = 54, .farLeg = 36, .tail = -10})
        .PosedAt(POSES_PER_SECOND);
}

Clip KiroPuppet::Walking() const {
    return Gait(
        *this, 0.56f,
        {.lean = -3, .head = 2, .nearArm = -44, .farArm = 40, .nearLeg = 32, .farLeg = -28, .tail = 9},
        0.09f);
}

Clip KiroPuppet::Running() const {
    return Gait(*this, 0.46f,
                {.lean = -12,
                 .head = 3,
                 .gills = -6,
                 .nearArm = -76,
                 .farArm = 70,
                 .nearLeg = 60,
                 .farLeg = -48,
                 .tail = 14,
                 .mouth = Mouth::LAUGH},
                0.22f);
}

KiroPuppet& AddKiroPuppet(Object& parent, Vec2 position, float scale) {
    return parent.AddChild("KiroPuppet", position).SetScale(scale).Add<KiroPuppet>();
}

namespace {

KiroPuppet& AddSteppedKiro(Object& parent, Vec2 position, float scale) {
    KiroPuppet& kiro = AddKiroPuppet(parent, position, scale);
    // Each piece on whole pixels, turned and stretched in steps of one: his slow idle then changes only the
    // pieces that have moved a pixel, a few at a time.
    for (Object* piece : kiro.Owner().Subtree()) {
        if (piece->Find<SpriteRenderer>()) piece->Add<PixelSteps>();
    }
    return kiro;
}

}  // namespace

// Takes the motion as a member function, such as &KiroPuppet::Standing, because the clip can be
// made only once this puppet exists.
KiroPuppet& AddLivingKiro(Object& parent, Vec2 position, float scale, Clip (KiroPuppet::*loop)() const) {
    KiroPuppet& kiro = AddSteppedKiro(parent, position, scale);
    kiro.Owner().Add<Animator>((kiro.*loop)());
    return kiro;
}

KiroPuppet& AddGreetingKiro(Object& parent, Vec2 position, float scale) {
    constexpr int WAVES = 3;
    constexpr float SETTLING = 0.5f;
    KiroPuppet& kiro = AddSteppedKiro(parent, position, scale);
    Keys<KiroPose> waves;
    for (int wave = 0; wave < WAVES; ++wave) {
        waves.push_back({static_cast<float>(wave) * WAVE_SECONDS, WAVE_OUT});
        // The pose that opens a wave also closes the one before. Three waves give WAVE_OUT at 0,
        // 0.8 and 1.6 seconds and WAVE_IN at 0.4, 1.2 and 2; only the last needs a closing key, at
        // 2.4.
        waves.push_back({(static_cast<float>(wave) + 0.5f) * WAVE_SECONDS, WAVE_IN});
    }
    waves.push_back({WAVES * WAVE_SECONDS, WAVE_OUT});
    // Made with Poses and not with Waving, which loops: the change to standing waits for the end
    // of the clip.
    kiro.Owner()
        .Add<Animator>()
        .AddState("Greeting", kiro.Poses(waves))
        .AddState("Standing", kiro.Standing())
        .AddTransition({.from = "Greeting", .to = "Standing", .atEnd = true, .blend = SETTLING});
    return kiro;
}

}  // namespace kiro
