#pragma once

#include "app/frame/basics.h"
#include "app/services/game_tracking.h"
#include "app/widgets/ambient_sound_manager.h"
#include "engine/animation/animator.h"
#include "games/small/asteroids/asteroid.h"
#include "games/small/asteroids/satellit.h"

namespace kiro::small {

inline constexpr GameTracking SENSO_TRACKING{"Asteroidenspiel"};

/// The memory game: the asteroids blink a chain that grows by one whenever the child has repeated it.
class SensoGameManager : public Component {
public:
    enum class GameState { STARTING, SHOWING, PLAYING, FINISHED };

    /// Seconds of the scene's opening, after which a game can start.
    static constexpr float OPENING = 2.5f;

    /// By id.
    std::array<Ref<Asteroid>, 5> asteroids;
    Ref<Object> startBtn;
    Ref<Object> infoButton;
    Ref<Object> restartBtn;
    Ref<Animator> sternenbild;
    Ref<Animator> mainCam;
    Ref<Satellit> satellit;
    Ref<AmbientSoundManager> ambientSoundManager;

    void StartGame();
    void AsteroidTouch(int index);
    void Restart();

private:
    void OnStart() override;

    void UpdateState(GameState state);
    void AddAsteroidToChain();
    /// Each id twice, shuffled.
    static std::vector<int> GenerateAsteroidPool();
    Routine ShowChain(float delay);
    void ShowResult();
    Routine EnableStartButton(float delay);
    void ShowStartButtons(bool show);

    /// Taps count only while it is `PLAYING`.
    GameState currentState = GameState::FINISHED;
    std::vector<int> asteroidChain;
    /// Where in the chain the next tap is expected.
    std::size_t currentAsteroidIndex = 0;
    std::vector<int> randomAsteroidPool;
    /// From a game's end until the restart button brings the asteroids back.
    bool resultShown = false;
};

}  // namespace kiro::small
