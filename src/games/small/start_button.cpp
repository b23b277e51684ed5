#include "games/small/start_button.h"

#include "engine/animation/animator.h"

namespace kiro::small {

Button& AddStartButton(Object& parent, std::string name, Vec2 anchorPoint, Vec2 position, std::string icon) {
    Button& button =
        AddRoundButton(parent, std::move(name), std::move(icon), tone::FOREST, anchorPoint, position, 220);
    Object& object = button.Owner();
    object.Add<Animator>(Clip{1.4f}.Loop().Scale(object, {{0, 1}, {0.7f, 1.08f}, {1.4f, 1}}));
    return button;
}

}  // namespace kiro::small
