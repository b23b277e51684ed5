/*
 * Sends a cloud across the sky in an endless routine, and turns the sun's arm once by the local
 * hour.
 */
#include "world/scenery/weather.h"

#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "world/scenery/glide.h"

namespace kiro::world {

using namespace engine;

Routine Wolke::Cross() {
    constexpr float FIRST_SPREAD = 10;
    constexpr float LATER_SPREAD = 5;
    // The first crossing starts wherever the cloud was placed and varies by up to 10 seconds
    // either way, later ones by 5.
    for (float spread = FIRST_SPREAD;; spread = LATER_SPREAD) {
        auto crossing =
            Glide(Owner(), Owner().localPosition, EndPos, duration + RandomFloat(-spread, spread));
        co_await crossing;
        Owner().localPosition = StartPos;
    }
}

void Sonne::OnStart() {
    Owner().SetRotation(AngleAxis(static_cast<float>(Clock::Get().LocalNow().hour * rotStep), FORWARD));
    // This has to follow the arm's turn, which would otherwise tilt the children again.
    for (Object* carried : Owner().Children()) carried->SetRotation(Quat{1, 0, 0, 0});
}

}  // namespace kiro::world
