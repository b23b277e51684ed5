#pragma once

#include "app/navigation/main_menu.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas.h"

namespace kiro::world {

/// A way into a section that needs Wi-Fi. Without it the place is dark, and a tap says why.
class OnlineEntry : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> lightsOff;
    engine::Ref<engine::CanvasGroup> popUp;
    engine::Ref<MainMenu> menu;

protected:
    /// Shows the pop-up for a moment if it is dark, and tells whether it is.
    bool Refuses();
};

/// The cinema on the hill. Its lights follow the network.
class Kino : public OnlineEntry {
public:
    engine::Ref<engine::SpriteRenderer> lightsOn;

    void OpenKino();
    void CheckConnectivity();

private:
    void OnFrame() override;

    /// Seconds until the next check.
    float timer = 0;
};

/// The time machine. It looks at the network once, when the scene starts.
class ZeitmaschineWorldObject : public OnlineEntry {
public:
    void StartZeitmaschine();
    void CheckConnectivity();

private:
    void OnStart() override { CheckConnectivity(); }
};

}  // namespace kiro::world
