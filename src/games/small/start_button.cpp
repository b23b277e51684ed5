/*
 * Builds a round button of fixed size and colour and gives it an endless pulse.
 */
#include "games/small/start_button.h"

#include "app/widgets/motions.h"

namespace kiro::small {

Button& AddStartButton(Object& parent, std::string name, Vec2 anchorPoint, Vec2 position, std::string icon) {
    Button& button =
        AddRoundButton(parent, std::move(name), std::move(icon), tone::FOREST, anchorPoint, position, 220);
    constexpr float SECONDS = 1.4f;
    Object& object = button.Owner();
    // One beat takes 1.4 s: the button grows to 1.08 times its size at 0.7 s and is back at 1 at
    // the end, so the repeat shows no jump.
    Repeating(object, Clip{SECONDS}
                          .Squash(object, {{0, {1, 1}}, {SECONDS / 2, Vec2{1.08f}}, {SECONDS, {1, 1}}})
                          .PosedAt(20));
    return button;
}

}  // namespace kiro::small
