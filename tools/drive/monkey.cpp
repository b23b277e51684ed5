/*
 * Plays at random until the time is up, choosing between the back key, taps and drags and then
 * pausing. Each round asks the driver for its targets afresh, since the last gesture may have
 * changed the scene. The time is checked between rounds only, so the last gesture and pause can
 * run past the end.
 */
#include "drive/monkey.h"

#include "engine/core/chance.h"

namespace drive {

using namespace engine;

void PlayLikeAMonkey(Driver& driver, float seconds) {
    constexpr const char* FORBIDDEN = "ExitApplication";
    Random random = Chance::Get().NewGenerator();
    const Vec2 screen = Screen::Get().Size();
    const auto anywhere = [&] { return Vec2{random.Float(0, screen.x), random.Float(0, screen.y)}; };

    for (const double end = Clock::Get().RealTime() + seconds; Clock::Get().RealTime() < end;) {
        std::vector<Target> targets = driver.Targets();
        const bool mayQuit =
            std::erase_if(targets, [&](const Target& target) { return target.name == FORBIDDEN; }) > 0;
        const auto onTarget = [&] {
            return targets.empty() ? anywhere()
                                   : targets[random.Int(0, static_cast<int>(targets.size()))].centre;
        };

        const int roll = random.Int(0, 100);
        // With the forbidden button on show and nothing else to tap, going back is the one move
        // that cannot hit it.
        if (roll < 3 || (mayQuit && targets.empty())) {
            driver.Back();
        } else if (roll < 60 || mayQuit) {
            driver.Tap(onTarget());
        } else if (roll < 70) {
            driver.Tap(anywhere());
        } else {
            const Vec2 from = roll < 85 ? onTarget() : anywhere();
            // Rolls 70 to 77 drag from target to target, 78 to 84 from a target to anywhere, and
            // the rest between two random points.
            const Vec2 to = roll < 78 ? onTarget() : anywhere();
            const float duration = random.Float(0.05f, 0.6f);
            driver.Drag(from, to, duration, roll % 3 == 0 ? random.Float(0, 2) : 0);
        }
        driver.Wait(random.Float(0, 0.6f));
    }
}

}  // namespace drive
