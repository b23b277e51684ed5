#pragma once

#include <fmt/format.h>

#include "app/services/preference_keys.h"
#include "engine/storage/preferences.h"
#include "games/robot/dizo_zodo_controller.h"
#include "games/robot/level.h"
#include "games/robot/level_menu.h"
#include "support/app_test.h"

namespace kiro::robot {

/// The robot game, played by touch.
class RobotTest : public AppTest {
protected:
    /// Saved crystal ids that open every level and belong to none.
    static std::string ManyCrystals() {
        std::string ids = "100";
        for (int id = 101; id < 150; ++id) ids += fmt::format(";{}", id);
        return ids;
    }

    static std::string Saved() {
        return engine::Preferences::Get().GetString(PreferenceKeys::DIZOZODO_PROGRESS);
    }

    void StartWith(const std::string& scene, const std::string& saved) {
        Start(scene, [&] { engine::Preferences::Get().SetString(PreferenceKeys::DIZOZODO_PROGRESS, saved); });
    }

    void Open(int number, const std::string& saved = ManyCrystals()) {
        StartWith(LevelSceneName(number), saved);
        ReadHints(number);
    }

    void ReadHints(int number) {
        driver->UntilScene(LevelSceneName(number));
        for (const Level::Hint& hint : LoadLevel(number).hints) {
            driver->UntilText(hint.text);
            driver->TapWhenThere("Hide");
        }
        driver->UntilTarget("Play");
    }

    /// Forward, Back, Left, Right, Jump, 1 for F1, U-turn; what follows a colon goes into the function
    /// register.
    void Enter(std::string_view program) {
        for (const char command : program) {
            driver->Tap(command == ':'
                            ? "SelectRegister:1"
                            : fmt::format("Input:{}", std::string_view{"FBLRJ1U"}.find(command) + 1));
        }
        if (program.find(':') != program.npos) driver->Tap("SelectRegister:0");
    }

    void Run(std::string_view program) {
        Enter(program);
        driver->Tap("Play");
    }

    /// Until the run has ended, one way or the other.
    void UntilEditing() {
        driver->Until(
            "the run's end", [] { return !The<DizoZodoMenu>().InputBlocker->Active(); }, 40);
    }

    /// The field that the robot is on, as x and z.
    static engine::IVec2 RobotField() {
        const engine::Vec3 position = The<DizoZodoController>().Owner().Position();
        return glm::round(engine::Vec2{position.x, position.z});
    }
};

}  // namespace kiro::robot
