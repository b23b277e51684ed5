#pragma once

#include "engine/scene/component.h"

namespace kiro::world {

/// The number signs: the first touch opens the picture race.
class Game123Entry : public engine::Component {
public:
    engine::Event<> invokeMethod;

private:
    void OnTouch() override {
        if (!std::exchange(blocked, true)) invokeMethod();
    }

    bool blocked = false;
};

}  // namespace kiro::world
