#pragma once

#include <optional>
#include <set>

#include "engine/physics/rigidbody.h"

namespace kiro::small {

/// What the rider and the elephant share: a body that is driven along the track, jumps when it may, and
/// ends its run in a fall or at the goal.
class Jumper : public engine::Component {
public:
    /// Units a second.
    float speed = 0;
    /// The upward impulse of a jump.
    float jumpSpeed = 0;

    virtual void SetCanMove(bool val) { canMove = val; }
    virtual void SetCanJump(bool val) { canJump = val; }
    virtual void GameOver() { gameOver = true; }
    virtual void LevelFinished() { gameFinished = true; }
    bool IsGameOver() const { return gameOver; }
    bool IsGameFinished() const { return gameFinished; }

protected:
    enum class Half { LEFT, RIGHT };

    void OnStart() override;

    /// Whether a finger that may jump rests on the screen, or on that half of it. One counts only if it came
    /// down while the body could move, and not on a control: the tap on Start makes nobody jump. Called
    /// once a frame, so that it sees every finger come down.
    bool IsTouched(std::optional<Half> half = std::nullopt);
    /// Asks for a jump in the next physics step, if one is armed.
    void RequestJump();
    /// One physics step.
    void Drive();

    bool _isMultiplayer = false;

private:
    engine::Ref<engine::Rigidbody> rb;
    std::set<int> ignoredFingers;
    bool jump = false;
    bool canJump = false;
    bool canMove = false;
    bool gameOver = false;
    bool gameFinished = false;
};

}  // namespace kiro::small
