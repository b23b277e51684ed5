/*
 * Turns the station's pivot and derives the countdown from its angle alone, so the two cannot
 * drift apart.
 */
#include "world/space/iss_holder.h"

#include <fmt/format.h>

#include "engine/core/clock.h"

namespace kiro::world {

using namespace engine;

namespace {
constexpr float OVERHEAD_FROM = 70;
constexpr float OVERHEAD_TO = 110;
constexpr float DEGREES_PER_COUNT = 4;
}  // namespace

std::optional<std::string> ISSHolder::CountdownAt(float angle) {
    if (angle >= OVERHEAD_FROM && angle <= OVERHEAD_TO) return {};
    // Halves go to the even neighbour.
    const long count = std::lrint(Repeat(OVERHEAD_FROM - angle, 360) / DEGREES_PER_COUNT);
    // At 50 degrees 20 are left, which makes 5 counts and "0:05"; at 111 it is 319 degrees,
    // rounded to 80 counts and "1:20".
    return fmt::format("{}:{:02}", count / 60, count % 60);
}

void ISSHolder::OnFrame() {
    // The factor grows by one a second until the station is overhead, where it is reset.
    if (speedUp) speedMod += FrameTime();
    saveRot = Repeat(saveRot + speed * speedMod * FrameTime(), 360);
    Owner().SetAngle(saveRot);
    ISS->SetAngle(-saveRot);

    if (const auto text = CountdownAt(saveRot)) {
        Countdown->text = *text;
    } else {
        speedUp = false;
        speedMod = 1;
    }
}

}  // namespace kiro::world
