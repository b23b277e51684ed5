#pragma once

#include "engine/scene/object.h"
#include "engine/scene/scene_catalogue.h"

namespace kiro {

/// A fixed number of copies of one template, made once and switched off. A copy that is switched off is free;
/// switching it off hands it back.
class ObjectPool {
public:
    ObjectPool() = default;
    ObjectPool(const engine::Template& build, int count, engine::Object& parent);

    /// Switches the first free copy on. Null when all are in use.
    engine::Object* Take();
    /// The same, at that place.
    engine::Object* Place(engine::Vec2 position);

private:
    engine::Object* Free() const;

    std::vector<engine::Ref<engine::Object>> copies;
};

}  // namespace kiro
