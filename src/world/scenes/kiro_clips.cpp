/*
 * Builds the animations of Kiro in his home world out of key poses. Loops sway between two poses
 * or return to their first one, and the single moves start and end in the default pose, except for
 * IntoTheRing, which ends seated. Poses bend and shift the body, while larger jumps and turns are
 * laid over them as tracks on `kiro.axis`. The two run on the same clock, so a changed key time in
 * one usually needs the same change in the other.
 */
#include "world/scenes/kiro_clips.h"

#include "world/scenes/character.h"

namespace kiro::world::clips {

using namespace engine;
using enum KiroPose::Eyes;
using enum KiroPose::Mouth;

namespace {
// Wider and lower than at rest, this serves both as the wind-up before a jump and as the landing
// after it. Fields that a pose leaves out keep the defaults of KiroPose.
constexpr KiroPose CROUCH{.squash = {1.14f, 0.8f}, .gills = 10, .nearArm = -50, .farArm = 50};
/// How often he takes a pose while he waits: on every beat, so that his waiting changes the picture only on
/// the beat, with the other slow things on the screen.
constexpr float WAITING_POSES_PER_SECOND = 20;
}  // namespace

// The shift moves between 0.45 and 0.7 and never reaches 0, so he hovers clear of his resting
// height. Gills, legs and tail change sign from one pose to the other, which makes them swing
// through the middle.
Clip Floating(const KiroPuppet& kiro) {
    return kiro
        .Sway(2,
              {.shift = {0, 0.45f},
               .lean = -8,
               .gills = 12,
               .nearArm = -75,
               .farArm = 50,
               .nearLeg = 16,
               .farLeg = -18,
               .tail = 14},
              {.shift = {0, 0.7f},
               .lean = -4,
               .gills = -8,
               .nearArm = -40,
               .farArm = 84,
               .nearLeg = -20,
               .farLeg = 14,
               .tail = -10})
        .PosedAt(WAITING_POSES_PER_SECOND);
}

// The head turns against the lean, 44 against -66 and 52 against -72, so that he looks ahead while
// his body lies almost flat. The legs swap their angles for an even kick. Unlike Floating, this is
// not held to the waiting rate.
Clip Swimming(const KiroPuppet& kiro) {
    return kiro.Sway(0.8f,
                     {.shift = {0, 0.5f},
                      .lean = -66,
                      .head = 44,
                      .gills = 10,
                      .nearArm = 70,
                      .farArm = 110,
                      .nearLeg = 12,
                      .farLeg = -36,
                      .tail = 76},
                     {.shift = {0, 0.65f},
                      .lean = -72,
                      .head = 52,
                      .gills = -10,
                      .nearArm = -40,
                      .farArm = 20,
                      .nearLeg = -36,
                      .farLeg = 12,
                      .tail = 34});
}

// The lean is only 2 degrees to either side; the arms do the work, one sinking from 82 to 60 while
// the other rises from 62 to 86.
Clip Balancing(const KiroPuppet& kiro) {
    return kiro
        .Sway(
            1.8f, {.lean = 2, .nearArm = -82, .farArm = 62, .nearLeg = -12, .farLeg = 8},
            {.lean = -2, .gills = 6, .nearArm = -60, .farArm = 86, .nearLeg = -8, .farLeg = 12, .tail = -10})
        .PosedAt(WAITING_POSES_PER_SECOND);
}

// One push of the skateboard in 0.9 seconds. The near leg reaches forward to 28 and kicks back to
// -70, while the far leg stays between 14 and 20 to carry him.
Clip Skating(const KiroPuppet& kiro) {
    const KiroPose rolling{
        .lean = -5, .head = 5, .nearArm = -80, .farArm = 80, .nearLeg = -8, .farLeg = 14, .mouth = LAUGH};
    const KiroPose reaching{.squash = {1.04f, 0.92f},
                            .lean = -8,
                            .nearArm = -40,
                            .farArm = 50,
                            .nearLeg = 28,
                            .farLeg = 14,
                            .tail = -12,
                            .mouth = LAUGH};
    const KiroPose pushing{.lean = -14,
                           .head = 9,
                           .gills = -8,
                           .nearArm = -96,
                           .farArm = 96,
                           .nearLeg = -70,
                           .farLeg = 20,
                           .tail = -20,
                           .mouth = LAUGH};
    // The first and last poses are the same, so the loop closes without a jerk.
    return kiro.Poses({{0, rolling}, {0.2f, reaching}, {0.5f, pushing}, {0.9f, rolling}}).Loop();
}

// The height comes from the pose's shift and not from the axis, so this clip leaves the axis
// alone.
Clip Hop(const KiroPuppet& kiro) {
    return kiro.Poses(
        {{0, {}}, {0.15f, {.shift = {0, 0.35f}, .gills = -10, .nearArm = -80, .farArm = 80}}, {0.3f, {}}});
}

Clip Idle(const KiroPuppet& kiro) {
    // Closed eyes belong to the low pose, so every downward stroke of the waving arm is also a
    // blink.
    const KiroPose low{.head = 5, .farArm = 80, .eyes = CLOSED};
    const KiroPose high{.head = 9, .gills = 12, .farArm = 122, .tail = -14, .mouth = LAUGH};
    // He waves twice, and the repeated `high` holds the arm up from 0.56 to 0.72 before he comes
    // to rest.
    return kiro
        .Poses({{0, {}}, {0.16f, low}, {0.28f, high}, {0.44f, low}, {0.56f, high}, {0.72f, high}, {0.9f, {}}})
        .PosedAt(WAITING_POSES_PER_SECOND);
}

Clip JumpForJoy(const KiroPuppet& kiro) {
    const KiroPose star{.gills = -12,
                        .nearArm = -120,
                        .farArm = 120,
                        .nearLeg = -48,
                        .farLeg = 56,
                        .tail = 18,
                        .eyes = HAPPY,
                        .mouth = LAUGH};
    // A copy, since CROUCH is constant and is also used unchanged for the wind-up.
    KiroPose landing = CROUCH;
    landing.mouth = LAUGH;
    // The axis leaves the ground at 0.16, when the crouch is deepest, peaks at 3.2 and is down
    // again at 0.98, just before the landing pose at 1.02. The star is held from 0.32 to 0.85,
    // around the peak.
    return kiro.Poses({{0, {}}, {0.16f, CROUCH}, {0.32f, star}, {0.85f, star}, {1.02f, landing}, {1.25f, {}}})
        .Move(*kiro.axis, {{0.16f, {0, 0}}, {0.55f, {0, 3.2f}}, {0.98f, {0, 0}}});
}

// The arms point up past the head at 112 degrees, so they point to the ground once the axis has
// turned him over. Between the two turns the lean changes sides while he stands on his hands.
Clip Handstand(const KiroPuppet& kiro) {
    const KiroPose left{.lean = 6,
                        .gills = -26,
                        .nearArm = -112,
                        .farArm = 112,
                        .nearLeg = -40,
                        .farLeg = 10,
                        .tail = 20,
                        .mouth = LAUGH};
    const KiroPose right{.lean = -6,
                         .gills = -26,
                         .nearArm = -112,
                         .farArm = 112,
                         .nearLeg = 10,
                         .farLeg = 48,
                         .tail = -16,
                         .mouth = LAUGH};
    // The second turn goes on to -360 instead of back to 0, so he rolls on in the same direction
    // and still ends upright. Each half turn has a small hop of 0.7 with its peak at the midpoint:
    // 0.32 lies between 0.14 and 0.5, and 1.38 between 1.2 and 1.56.
    return kiro
        .Poses({{0, {}},
                {0.14f, CROUCH},
                {0.5f, left},
                {0.85f, right},
                {1.2f, left},
                {1.6f, CROUCH},
                {1.8f, {}}})
        .Turn(*kiro.axis, {{0.14f, 0}, {0.5f, -180}, {1.2f, -180}, {1.56f, -360}})
        .Move(*kiro.axis, {{0.14f, {0, 0}},
                           {0.32f, {0, 0.7f}},
                           {0.5f, {0, 0}},
                           {1.2f, {0, 0}},
                           {1.38f, {0, 0.7f}},
                           {1.56f, {0, 0}}});
}

// He drops from 0.6 above his resting height to 0.22 below it in 0.16 seconds, with his legs
// stretched out in front. All of this is in the poses; the axis is not moved.
Clip PlumpDown(const KiroPuppet& kiro) {
    const KiroPose falling{.shift = {0, 0.6f},
                           .lean = 14,
                           .gills = 16,
                           .nearArm = -110,
                           .farArm = 110,
                           .nearLeg = 70,
                           .farLeg = 80,
                           .mouth = WONDER};
    const KiroPose bump{.shift = {0, -0.22f},
                        .squash = {1.18f, 0.8f},
                        .gills = -22,
                        .nearArm = -70,
                        .farArm = 70,
                        .nearLeg = 88,
                        .farLeg = 88,
                        .eyes = CLOSED,
                        .mouth = WONDER};
    // `left` and `right` share the same seated height, so going back and forth between them only
    // rocks him and kicks his legs in turn.
    const KiroPose left{.shift = {0, -0.24f},
                        .lean = 8,
                        .head = 6,
                        .nearLeg = 100,
                        .farLeg = 70,
                        .tail = -26,
                        .eyes = HAPPY,
                        .mouth = LAUGH};
    const KiroPose right{.shift = {0, -0.24f},
                         .lean = -4,
                         .head = -5,
                         .gills = 10,
                         .nearLeg = 74,
                         .farLeg = 104,
                         .eyes = HAPPY,
                         .mouth = LAUGH};
    return kiro.Poses({{0, {}},
                       {0.14f, falling},
                       {0.3f, bump},
                       {0.6f, left},
                       {0.8f, right},
                       {1, left},
                       {1.2f, right},
                       {1.5f, {}}});
}

Clip Twirl(const KiroPuppet& kiro) {
    const KiroPose tiptoe{.shift = {0, 0.3f},
                          .gills = -8,
                          .nearArm = -95,
                          .farArm = 95,
                          .nearLeg = -44,
                          .eyes = HAPPY,
                          .mouth = LAUGH};
    // 1080 degrees are three full turns, so he faces the front again at 1 second. The dizzy,
    // leaning pose comes at 1.05, after the turning has stopped. Tiptoe is held from 0.15 to 0.9,
    // so his outline stays steady as he spins.
    return kiro
        .Poses({{0, {}},
                {0.15f, tiptoe},
                {0.9f, tiptoe},
                {1.05f, {.lean = 7, .head = 8, .mouth = WONDER}},
                {1.3f, {}}})
        .Turn3D(*kiro.axis, {{0, {0, 0, 0}}, {1, {0, 1080, 0}}});
}

// The path is a dip of 0.25 world units under his weight and then a rise to 6. The factor converts
// it to the units of whatever is moved, so that the ring and Kiro can follow the same path at
// different scales.
Keys<Vec2> RingRise(float unitsPerWorldUnit) {
    return {{0.45f, {0, 0}}, {0.6f, {0, -0.25f * unitsPerWorldUnit}}, {2, {0, 6 * unitsPerWorldUnit}}};
}

Clip IntoTheRing(const KiroPuppet& kiro) {
    const KiroPose seated{
        .shift = {0, 3}, .nearArm = -116, .farArm = 116, .nearLeg = 30, .farLeg = 56, .mouth = LAUGH};
    KiroPose flying = seated;
    // He passes 0.4 above the seat at 0.36 and sinks into it by 0.45, the moment at which RingRise
    // begins to move.
    flying.shift.y += 0.4f;
    // The axis is moved in the puppet's own units, hence the inverse of its scale: at a scale of
    // 0.5 the factor would be 2, and 12 puppet units would make the 6 world units. There is no
    // return to the default pose, since he leaves with the ring.
    return kiro.Poses({{0, {}}, {0.1f, CROUCH}, {0.36f, flying}, {0.45f, seated}})
        .Move(*kiro.axis, RingRise(1 / KIRO_SCALE));
}

}  // namespace kiro::world::clips
