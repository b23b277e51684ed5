#pragma once

#include <array>

#include "app/frame/default_menu.h"
#include "app/navigation/hand_offs.h"
#include "app/navigation/scene_names.h"
#include "engine/animation/animator.h"

namespace kiro {

class GameSelectMenu;

/// One game of the games hub: its entry, the scene that the entry opens, and where Kiro stands when the child
/// is back in the world. The hub's buttons, its operations and their test all follow this table.
struct GameEntry {
    /// The hub's operation, which also names its button.
    const char* name;
    void (GameSelectMenu::*start)();
    const char* scene;
    /// The game's name in the analytics.
    const char* gameText;
    float returnX;
    ReturnPosition::Level level = ReturnPosition::Level::SURFACE;
    /// Under `app/entries/`.
    const char* picture;
    const char* caption;
};

/// The games hub. On the way back from a game that was opened in the world, it passes straight on.
class GameSelectMenu : public DefaultMenu, public GameOrigin {
public:
    enum Game { WAKEBOARD, SENSO, PIPE, RACE, DIZOZODO, FEHLERSUCHE, GAMES };
    static const std::array<GameEntry, GAMES> ENTRIES;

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

    static void Load(Game game) { Stage::Get().Load(ENTRIES[game].scene); }
    static void LoadWakeboardGame() { Load(WAKEBOARD); }
    static void LoadSensoGame() { Load(SENSO); }
    static void LoadPipeGame() { Load(PIPE); }
    static void Load123Game() { Load(RACE); }
    static void LoadDizozodoGame() { Load(DIZOZODO); }

    void StartScreen() override;

    /// Reports the game, and says where Kiro will stand when the child is back in the world.
    void Choose(Game game);
    void CloseAndLoad(Action load);
    Routine LoadDizoZodoDelayed();
    void LoadFehlersucheDelayed();
};

}  // namespace kiro
