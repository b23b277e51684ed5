#include "engine/ui/canvas.h"
#include "engine/ui/layouts.h"
#include "support/engine_test.h"
#include "world/scenes/character.h"

namespace kiro::world {
namespace {

using namespace engine;

constexpr Vec2 BESIDE_KIRO{480, 100};
constexpr Vec2 ON_KIRO{480, 340};

class WalkingKiro : public EngineTest {
protected:
    WalkingKiro() {
        Stage::Get().Instantiate([this](Object& scene) { kiro = AddKiro(scene).controller; });
        driver.Frames(2);
    }

    float X() const { return kiro->Owner().Position().x; }
    const std::string& Animation() const { return kiro->animator->State(); }

    void Hold(float pixels) {
        driver.Down(0, BESIDE_KIRO);
        driver.Move(0, BESIDE_KIRO + Vec2{pixels, 0});
    }
    /// How far he gets in that time.
    float Covered(float seconds) {
        const float from = X();
        driver.Wait(seconds);
        return X() - from;
    }
    bool FollowsADrag() {
        Hold(100);
        const bool moved = Covered(0.2f) > 0;
        driver.Up(0);
        return moved;
    }

    Ref<KiroInputController> kiro;
};

TEST_F(WalkingKiro, TheLengthOfADragChoosesTheGaitAndARunStaysOne) {
    Hold(40);
    EXPECT_EQ(Covered(0.5f), 0);

    driver.Move(0, BESIDE_KIRO - Vec2{100, 0});
    EXPECT_NEAR(Covered(1), -0.8f * kiro->speed, 0.01f);
    EXPECT_EQ(Animation(), "Gehen");
    EXPECT_TRUE(kiro->kiroRenderer->flipX);

    driver.Move(0, BESIDE_KIRO + Vec2{300, 0});
    driver.Move(0, BESIDE_KIRO + Vec2{10, 0});
    driver.Wait(2);
    EXPECT_NEAR(Covered(1), 1.6f * kiro->speed, 0.01f);
    EXPECT_EQ(Animation(), "Rennen");

    driver.Up(0);
    EXPECT_EQ(Covered(1), 0);
    EXPECT_EQ(Animation(), "Reset");
    EXPECT_EQ(KiroInputController::InitPos->x, X());
}

TEST_F(WalkingKiro, ADragThatBeginsOnTheScreensCanvasIsNotHis) {
    // A panel over the lower half, which answers no touch.
    Object& canvas = AddCanvas(Scene());
    AddFill(canvas, "Panel", {.top = 540}).Add<Blocker>();
    const Vec3 before = kiro->Owner().Position();
    const Vec3 returnTo = *KiroInputController::InitPos;
    driver.Drag({100, 440}, {900, 440}, 0.2f, 1);
    driver.Drag({800, 440}, {300, 100}, 0.2f, 1);
    EXPECT_EQ(kiro->Owner().Position(), before);
    EXPECT_EQ(*KiroInputController::InitPos, returnTo);

    EXPECT_TRUE(FollowsADrag()) << "a drag beside it is his";
}

TEST_F(WalkingKiro, UnderWaterHeGlidesForFourSecondsAndNeverIdles) {
    kiro->SetUnderwater(true);
    Hold(300);
    driver.Wait(2.1f);
    EXPECT_EQ(Animation(), "Tauchen");
    driver.Up(0);
    EXPECT_NEAR(Covered(4), 1.6f * kiro->speed * 2, 0.3f);
    EXPECT_EQ(Covered(1.3f), 0);
    EXPECT_EQ(Animation(), "IdleUnterwasser");
}

TEST_F(WalkingKiro, SwipesFromKiroPlayTricksThatGiveTheInputBack) {
    const std::pair<Vec2, const char*> swipes[] = {
        {{0, 0}, "Idle"},   {{0, -160}, "Handstand"},  {{0, -270}, "Freudensprung"},
        {{0, 135}, "Popo"}, {{-200, 0}, "Drehwirbel"},
    };
    for (const auto& [swipe, trick] : swipes) {
        SCOPED_TRACE(trick);
        const float before = X();
        driver.Drag(ON_KIRO, ON_KIRO + swipe, 0.2f);
        EXPECT_EQ(Animation(), trick);
        EXPECT_EQ(X(), before);
        EXPECT_FALSE(FollowsADrag());
        driver.Wait(2);
        EXPECT_TRUE(FollowsADrag());
    }
}

TEST_F(WalkingKiro, WhateverInterruptsAnIdleMomentTheInputComesBack) {
    const std::function<void()> interruptions[] = {
        [] {},
        [&] { kiro->SetOnSkateboard(true); },
        [&] { kiro->SetOnSkateboard(false); },
        [&] { kiro->MoveToPosition(kiro->Owner().Position()); },
    };
    for (const auto& interrupt : interruptions) {
        driver.Until("he idles", [&] { return Animation() == "Idle"; });
        interrupt();
        driver.Wait(1.2f);
        EXPECT_TRUE(FollowsADrag());
    }
}

TEST_F(WalkingKiro, TheEndOfATrickDoesNotFreeHimFromARide) {
    driver.Tap(ON_KIRO);
    kiro->SetMoveEnabled(false);
    driver.Wait(2);
    EXPECT_FALSE(FollowsADrag());
}

TEST_F(WalkingKiro, AnAutomaticMoveEndsOnItsTargetAndCallsBackWithTheInputOn) {
    Hold(-300);
    const Vec3 target = kiro->Owner().Position() + RIGHT * 4.f;
    bool freeAtCallback = false;
    kiro->MoveToPosition(target, [&] { freeAtCallback = kiro->IsFree(); });
    driver.Up(0);
    driver.Wait(1.15f);
    EXPECT_EQ(kiro->Owner().Position(), target);
    EXPECT_FALSE(freeAtCallback);
    driver.Wait(0.2f);
    EXPECT_TRUE(freeAtCallback);
    EXPECT_FALSE(kiro->IsRunning());
}

TEST_F(WalkingKiro, AGlideEndsWithAnAutomaticMove) {
    kiro->SetUnderwater(true);
    Hold(300);
    driver.Wait(1);
    driver.Up(0);
    driver.Wait(0.2f);
    const Vec3 target = kiro->Owner().Position() - RIGHT * 2.f;
    kiro->MoveToPosition(target);
    driver.Wait(1);
    EXPECT_TRUE(kiro->IsFree());
    driver.Wait(1);
    EXPECT_EQ(kiro->Owner().Position(), target);
}

TEST_F(WalkingKiro, FootstepsTakeTurnsAcrossGrounds) {
    KiroSoundManager& sounds = KiroSoundManager::Get();
    sounds.ResetWalkSound();
    sounds.SetWalkMode(WALKMODE::RAKETE);
    EXPECT_EQ(sounds.NextFootstep(), sounds.WalkA);
    sounds.PlayWalkSound();
    sounds.SetWalkMode(WALKMODE::STEG);
    EXPECT_EQ(sounds.NextFootstep(), sounds.StegWalkB);
}

}  // namespace
}  // namespace kiro::world
