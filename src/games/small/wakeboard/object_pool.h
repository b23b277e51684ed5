#pragma once

#include "engine/scene/object.h"
#include "engine/scene/scene_catalogue.h"

namespace kiro::small {

/// A fixed number of copies of one template. Those that are switched off are free.
class ObjectPool {
public:
    ObjectPool() = default;
    ObjectPool(const engine::Template& build, int count, engine::Object& parent);

    /// Switches the first free copy on at that place. Null when all are in use.
    engine::Object* Place(engine::Vec2 position);

private:
    std::vector<engine::Ref<engine::Object>> copies;
};

/// Hands its object back to its pool once the rider has left it far behind.
class WakeboardObjectPoolItem : public engine::Component {
public:
    bool dontHide = false;

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::Object> kiro;
};

}  // namespace kiro::small
