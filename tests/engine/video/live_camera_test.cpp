/*
 * Plays the first demo camera until its picture changes, and checks that Streams does not count it
 * as a playing film.
 */
#include "engine/video/live_camera.h"

#include "engine/video/streams.h"
#include "support/engine_test.h"
#include "support/real_time.h"

namespace engine {
namespace {

using LiveCameraTest = EngineTest;

TEST_F(LiveCameraTest, TheDemoPictureMovesAndIsNoFilm) {
    LiveCamera camera{Device::Get().Cameras().at(0), {480, 270}};
    camera.Play();
    driver.Until("a frame", [&] { return camera.HasFrame(); });
    // A copy, to be compared with the frames that follow.
    const Picture first = camera.Frame();
    EXPECT_TRUE(test::StepUntil([&] { driver.Frames(); }, [&] { return camera.Frame().rgba != first.rgba; }));
    EXPECT_FALSE(Streams::Get().Playing());
}

}  // namespace
}  // namespace engine
