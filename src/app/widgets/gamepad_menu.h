#pragma once

#include "app/frame/basics.h"
#include "engine/ui/button.h"

namespace kiro {

/// Moves a selection over groups of buttons with a gamepad or the arrow keys.
class MenuGamepadController : public Component {
public:
    /// Top to bottom; the children of each are its buttons, left to right.
    std::vector<Ref<Object>> m_cols;

    /// Also shows or hides its own object.
    void EnableMenu(bool enable);
    /// x moves within the group, y to the groups below.
    void UpdateSelection(Vec2 selectionDirection);
    void Test(const std::string& testStr) { Log("{}", testStr); }

private:
    void OnFrame() override;

    bool m_enabled = false;
    Vec2 m_selectionIndex;
    Ref<Button> m_button;
};

/// Switches between two such menus, beginning with `main`.
class MenuGamepadManager : public Component {
public:
    Ref<MenuGamepadController> main;
    Ref<MenuGamepadController> select;

    void SwitchToSelect() { SwitchTo(select); }
    void SwitchToMain() { SwitchTo(main); }

private:
    void OnStart() override;
    void SwitchTo(const Ref<MenuGamepadController>& menu);

    Ref<MenuGamepadController> currentMenu;
};

}  // namespace kiro
