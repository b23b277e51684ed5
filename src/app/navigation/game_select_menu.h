#pragma once

#include "app/frame/default_menu.h"
#include "app/navigation/hand_offs.h"
#include "engine/animation/animator.h"

namespace kiro {

/// The games hub. On the way back from a game that was opened in the world, it passes straight on.
class GameSelectMenu : public DefaultMenu, public GameOrigin {
public:
    /// Seconds for which the hub stays open after the robot's entry has been tapped.
    static constexpr float ROBOT_WAIT = 3.6f;

    Ref<Animator> panelAnimator;
    float sceneTransitionDelay = 0.5f;

    void StartWakeboardGame();
    void StartSensoGame();
    void StartPipeGame();
    void Start123Game();
    void StartDizozodoGame();
    void StartFehlersucheGame();
    void TrackBack();

private:
    using Level = ReturnPosition::Level;

    static void LoadWakeboardGame() { Stage::Get().Load("WakeboardSelectScene"); }
    static void LoadSensoGame() { Stage::Get().Load("SensoGameScene"); }
    static void LoadPipeGame() { Stage::Get().Load("PipeGameLevelSelectScene"); }
    static void Load123Game() { Stage::Get().Load("123GameSelectScene"); }
    static void LoadDizozodoGame() { Stage::Get().Load("DizoZodoLevelSelect"); }

    void StartScreen() override;

    /// Kiro will stand at `returnX` when the child is back in the world.
    void Choose(std::string gameText, float returnX, Level level = Level::SURFACE);
    void CloseAndLoad(Action load);
    Routine LoadDizoZodoDelayed();
    void LoadFehlersucheDelayed();
};

}  // namespace kiro
