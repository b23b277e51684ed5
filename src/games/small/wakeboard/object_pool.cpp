/*
 * Fills a pool with switched-off copies under one parent, then reuses them: placing moves and
 * switches on the first inactive one, and a copy is free again once its item switches it off, more
 * than 20 units behind the player.
 */
#include "games/small/wakeboard/object_pool.h"

#include "engine/scene/stage.h"

namespace kiro::small {

using namespace engine;

ObjectPool::ObjectPool(const Template& build, int count, Object& parent) {
    // Switching off comes last, after the template has added its parts.
    const Template buildSwitchedOff = [&](Object& copy) {
        build(copy);
        copy.SetActive(false);
    };
    for (int i = 0; i < count; ++i) copies.emplace_back(Stage::Get().Instantiate(buildSwitchedOff, &parent));
}

Object* ObjectPool::Place(Vec2 position) {
    for (const Ref<Object>& copy : copies) {
        if (copy->Active()) continue;
        copy->SetPosition({position, 0});
        copy->SetActive(true);
        return copy.Get();
    }
    return nullptr;
}

void WakeboardObjectPoolItem::OnStart() {
    kiro = Stage::Get().FindWithTag("Player");
}

void WakeboardObjectPoolItem::OnFrame() {
    constexpr float FAR_BEHIND = 20;
    if (!dontHide && Owner().Position().x < kiro->Position().x - FAR_BEHIND) Owner().SetActive(false);
}

}  // namespace kiro::small
