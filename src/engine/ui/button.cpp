/*
 * Eases a button's scale frame by frame towards its pressed, selected or resting size, and applies
 * it to the display state.
 */
#include "engine/ui/button.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/clock.h"

namespace engine {

void Button::OnAdded() {
    // Counted, so that lifting one of two fingers leaves it pressed.
    pressed += [this](const Pointer&) { ++fingers; };
    released += [this](const Pointer&) { --fingers; };
}

void Button::Submit() {
    if (IsActive() && interactable) clicked();
}

void Button::OnLateFrame() {
    constexpr float SELECTED_SCALE = 1.1f;
    constexpr float CHANGE_PER_SECOND = 1.6f;
    const float wanted = fingers > 0 ? dip : IsSelected() ? SELECTED_SCALE : 1;
    scale = MoveTowards(scale, wanted, CHANGE_PER_SECOND * Clock::Get().RealDelta());
}

void Button::Affect(DisplayState& state) const {
    if (!interactable) state.alpha *= restingAlpha;
    if (scale == 1) return;
    const Vec3 centre{Extent().Centre(), 0};
    // Moving the centre to the origin and back keeps it in place while the rest scales around it.
    state.matrix = glm::translate(glm::scale(glm::translate(state.matrix, centre), Vec3{scale}), -centre);
}

}  // namespace engine
