#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "world/character/kiro_input_controller.h"

namespace kiro::world {

/// The ring under the balloons: a tap makes Kiro jump into it and float off to the films.
class Ring : public engine::Component {
public:
    engine::Event<> invokeMethod;
    /// Disabled until Kiro stands under the ring.
    engine::Ref<engine::Animator> anim;
    engine::Ref<KiroInputController> Kiro;
    engine::Ref<engine::Animator> KiroAnim;
    engine::Ref<engine::SpriteRenderer> shadow;

    void Trigger();

private:
    void StartOpenMediathek();
    void OpenMediathek() { invokeMethod(); }
};

}  // namespace kiro::world
