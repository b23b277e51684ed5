/*
 * Places a sprite around its object's origin in world units, handing the painter corners that may
 * be mirrored but reporting an extent that is not.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/painter.h"

namespace engine {
namespace {

/// With `min` at the sprite's own bottom left, wherever mirroring has put that.
Rect Corners(const SpriteRenderer& renderer) {
    const Vec2 mirror{renderer.flipX ? -1 : 1, renderer.flipY ? -1 : 1};
    // A negative size mirrors about the pivot: 200 units wide with pivot 0.25 spans -0.5 to 1.5,
    // flipped 0.5 to -1.5.
    const Vec2 size = renderer.sprite.size / ART_PER_WORLD_UNIT * mirror;
    return {-renderer.sprite.pivot * size, (1.f - renderer.sprite.pivot) * size};
}

}  // namespace

void SpriteRenderer::Paint(Painter& painter) const {
    painter.Picture(sprite, Corners(*this), color);
}

Rect SpriteRenderer::Extent() const {
    const Rect corners = Corners(*this);
    // Flipping leaves min beyond max, so they are sorted here.
    return {glm::min(corners.min, corners.max), glm::max(corners.min, corners.max)};
}

Object& AddSprite(Object& parent, Sprite sprite, Vec2 position, Color tint) {
    Object& child = parent.AddChild("Sprite", position);
    child.Add<SpriteRenderer>(std::move(sprite), tint);
    return child;
}

}  // namespace engine
