/*
 * Hands out ready-made objects, with each copy's active flag as the only record of whether it is
 * lent.
 */
#include "app/widgets/object_pool.h"

#include "engine/scene/stage.h"

namespace kiro {

using namespace engine;

ObjectPool::ObjectPool(const Template& build, int count, Object& parent) {
    const Template buildSwitchedOff = [&](Object& copy) {
        build(copy);
        // Comes after the build, so that a new copy counts as free.
        copy.SetActive(false);
    };
    for (int i = 0; i < count; ++i) copies.emplace_back(Stage::Get().Instantiate(buildSwitchedOff, &parent));
}

Object* ObjectPool::Free() const {
    for (const Ref<Object>& copy : copies) {
        if (!copy->Active()) return copy.Get();
    }
    return nullptr;
}

Object* ObjectPool::Take() {
    Object* copy = Free();
    if (copy) copy->SetActive(true);
    return copy;
}

Object* ObjectPool::Place(Vec2 position) {
    Object* copy = Free();
    if (!copy) return nullptr;
    // Placed while still off, so it does not become active at its old place.
    copy->SetPosition({position, 0});
    copy->SetActive(true);
    return copy;
}

}  // namespace kiro
