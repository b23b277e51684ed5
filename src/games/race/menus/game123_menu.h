#pragma once

#include "app/frame/basics.h"
#include "engine/input/input.h"
#include "games/race/players.h"

namespace kiro::race {

/// The race scene's menu. Back leads to the animal select, and keeps the score.
class Game123Menu : public Component {
public:
    void Back() {
        Stage::Get().Load("123GameColorSelectScene");
        TRACKING.Navigation("Level", "Zurück");
    }

private:
    void OnStart() override { TRACKING.Page("Level"); }
    void OnFrame() override {
        if (Input::Get().BackPressed()) Back();
    }
};

}  // namespace kiro::race
