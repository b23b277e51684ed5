#pragma once

#include "engine/graphics/displayed.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// Draws a sprite with its pivot on the object, 100 of its units to a world unit.
class SpriteRenderer : public Graphic {
public:
    explicit SpriteRenderer(Sprite shown = {}, Color tint = WHITE) : sprite(std::move(shown)) {
        color = tint;
    }

    Sprite sprite;
    /// Mirror it about its pivot.
    bool flipX = false;
    bool flipY = false;

    void Paint(Painter& painter) const override;
    Rect Extent() const override;
};

/// A new child that shows a sprite.
Object& AddSprite(Object& parent, Sprite sprite, Vec2 position = Vec2{0}, Color tint = WHITE);

}  // namespace engine
