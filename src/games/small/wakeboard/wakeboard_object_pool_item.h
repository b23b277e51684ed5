#pragma once

#include "engine/scene/component.h"

namespace kiro::small {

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
