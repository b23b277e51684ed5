#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/ui/label.h"

namespace kiro::timemachine {

/// The year display: its object is a slider that runs along the scale of years, and turns gears as it goes.
class ZQ_JahresAnzeigeController : public engine::Component {
public:
    static constexpr int MinJahr = 1971;
    static constexpr int MaxJahr = 2021;

    struct Gear {
        engine::Ref<engine::Object> wheel;
        /// Degrees a second.
        float speed = 0;
    };

    /// The x of the scale's ends, in the parent's space.
    float minPos = 0;
    float maxPos = 1;
    std::array<Gear, 3> gears;
    /// Of a free move at its beginning, in units a second.
    float speed = 1;
    engine::Ref<engine::Label> text;
    engine::Ref<engine::Animator> JahreszahlAnim;

    /// Glides to the year, and tells how many seconds that takes.
    float MoveToYear(int year);
    /// A free move gets ever faster, and shows the years that it passes.
    void MoveLeft() { MoveFreely(-1); }
    void MoveRight() { MoveFreely(1); }
    /// Ends a free move, and tells the year under the slider.
    int Stop();
    int GetYear() const;
    void Blink() { JahreszahlAnim->SetTrigger("blink"); }

private:
    void OnFrame() override;
    void MoveFreely(int direction);
    engine::Routine AnimateMove(float from, float to, float duration);
    /// By one frame's worth, clockwise for a positive factor.
    void TurnGears(float factor);

    engine::RoutineHandle animationRoutine;
    /// -1 or 1 during a free move.
    int move = 0;
    float speedModifier = 1;
};

}  // namespace kiro::timemachine
