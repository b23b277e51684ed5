#pragma once

#include "engine/core/lasting.h"
#include "engine/graphics/sprite_renderer.h"

namespace kiro::world {

/// The treasure chest. Once opened, it stays open for the app's run.
class SchatzKiste : public engine::Component {
public:
    static inline engine::Lasting<bool> isOpen{false};

    engine::Sprite openSprite;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::SpriteRenderer> srShine;

    void Trigger() {
        isOpen = true;
        sr->sprite = openSprite;
        srShine->SetEnabled(true);
    }

private:
    void OnStart() override {
        if (isOpen) Trigger();
    }
};

}  // namespace kiro::world
