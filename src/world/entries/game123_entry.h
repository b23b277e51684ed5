#pragma once

#include "engine/scene/component.h"

namespace kiro::world {

/// The number signs: the first tap opens the picture race.
class Game123Entry : public engine::Component {
public:
    engine::Event<> invokeMethod;

    void Open() {
        if (!std::exchange(blocked, true)) invokeMethod();
    }

private:
    bool blocked = false;
};

}  // namespace kiro::world
