#include "games/small/start_button.h"

#include "app/widgets/motions.h"

namespace kiro::small {

Button& AddStartButton(Object& parent, std::string name, Vec2 anchorPoint, Vec2 position, std::string icon) {
    Button& button =
        AddRoundButton(parent, std::move(name), std::move(icon), tone::FOREST, anchorPoint, position, 220);
    Pulse(button.Owner(), Vec2{1.08f}, 1.4f);
    return button;
}

}  // namespace kiro::small
