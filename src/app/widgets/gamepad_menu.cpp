#include "app/widgets/gamepad_menu.h"

#include "engine/input/input.h"

namespace kiro {
namespace {

/// Moves `index` into a list of that length, and returns the whole number that it stands for.
int Confine(float& index, int count) {
    if (index < 0 || index >= count) index = index < 0 ? 0 : count - 1;
    return static_cast<int>(index);
}

}  // namespace

void MenuGamepadController::EnableMenu(bool enable) {
    Owner().SetActive(enable);
    m_enabled = enable;
    if (enable) UpdateSelection({0, 0});
}

void MenuGamepadController::UpdateSelection(Vec2 selectionDirection) {
    m_selectionIndex += selectionDirection;
    const Object& group = *m_cols.at(Confine(m_selectionIndex.y, static_cast<int>(m_cols.size())));
    m_button = group.Child(Confine(m_selectionIndex.x, group.ChildCount())).Find<Button>();
    if (m_button) m_button->Select();
}

void MenuGamepadController::OnFrame() {
    if (!m_enabled) return;
    const Input& input = Input::Get();
    if (input.Pressed("Horizontal") || input.Pressed("Vertical")) {
        UpdateSelection(glm::round(Vec2{input.Axis("Horizontal"), -input.Axis("Vertical")}));
    }
    // A frame later, so that the press cannot also reach a menu that this button enables.
    if (input.Pressed("Fire1") && m_button) CallLater(0, Bind(*m_button, &Button::Submit));
}

void MenuGamepadManager::OnStart() {
    currentMenu = main;
    main->EnableMenu(true);
    select->EnableMenu(false);
}

void MenuGamepadManager::SwitchTo(const Ref<MenuGamepadController>& menu) {
    currentMenu->EnableMenu(false);
    currentMenu = menu;
    currentMenu->EnableMenu(true);
}

}  // namespace kiro
