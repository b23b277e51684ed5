/*
 * Checks that ambient loops requested faster than they can fade over leave the last one playing,
 * at the volume the scene gave the source.
 */
#include "app/widgets/ambience.h"
#include "support/engine_test.h"

namespace kiro {
namespace {

using namespace engine;
using Ambience = EngineTest;

TEST_F(Ambience, HastyChangesEndOnTheLastLoopAtTheScenesVolume) {
    Object& object = Stage::Get().Instantiate([](Object& scene) { AddAmbience(scene, AMBIENT::WIESE); });
    auto& manager = *object.FindBelow<AmbientSoundManager>();
    const auto& source = manager.Owner().Get<AudioSource>();
    const float volume = source.volume;

    // Each request comes 0.7 s after the one before, so even 2.1 s after the first the old clip is
    // still on the source, at less than half its volume.
    for (AMBIENT place : {AMBIENT::STADT, AMBIENT::BERG, AMBIENT::STRAND}) {
        manager.PlayAmbientSound(place);
        driver.Wait(0.7f);
        EXPECT_EQ(source.clip, manager.ClipOf(AMBIENT::WIESE));
        EXPECT_LT(source.volume, volume / 2);
    }
    driver.Wait(1.5f);
    EXPECT_EQ(source.clip, manager.ClipOf(AMBIENT::STRAND));
    EXPECT_EQ(source.volume, volume);
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace kiro
