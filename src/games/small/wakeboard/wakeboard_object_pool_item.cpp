/*
 * Switches its object off, rather than destroying it, once it is more than 20 units behind the
 * object tagged Player.
 */
#include "games/small/wakeboard/wakeboard_object_pool_item.h"

#include "engine/scene/stage.h"

namespace kiro::small {

using namespace engine;

void WakeboardObjectPoolItem::OnStart() {
    kiro = Stage::Get().FindWithTag("Player");
}

void WakeboardObjectPoolItem::OnFrame() {
    constexpr float FAR_BEHIND = 20;
    if (!dontHide && Owner().Position().x < kiro->Position().x - FAR_BEHIND) Owner().SetActive(false);
}

}  // namespace kiro::small
