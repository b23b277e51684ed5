/*
 * Holds each cow's animator back by a shared, growing delay: 0.2 seconds for the first, 0.4 for
 * the second.
 */
#include "world/scenery/kuh.h"

namespace kiro::world {

using namespace engine;

void Kuh::OnStart() {
    constexpr float STAGGER_SECONDS = 0.2f;
    animator->SetEnabled(false);
    *delay += STAGGER_SECONDS;
    CallLater(delay, Bind(*animator, &Animator::SetEnabled, true));
}

}  // namespace kiro::world
