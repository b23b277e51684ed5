/*
 * Draws a rounded, optionally shadowed box or a sprite. An image first works out the rectangle its
 * picture takes, then uses the box path it inherits from the panel when it needs rounding, a
 * partial fill or a shadow, and a sliced sprite otherwise.
 */
#include "engine/ui/image.h"

#include "engine/graphics/painter.h"

namespace engine {

void Panel::Paint(Painter& painter) const {
    PaintBox(painter, Owner().Box(), {});
}

void Panel::PaintBox(Painter& painter, Rect box, const Sprite& picture) const {
    // Only the shape narrows with the fill amount; the paint still gets the whole box.
    const Rect filled{box.min, box.At({Clamp01(fillAmount), 1})};
    painter.ShadowedRoundedRect(filled, radius, {color, bottomColor.value_or(color), box, picture},
                                shadowOffset, shadow.WithAlpha(shadow.a * color.a));
}

Rect Image::Extent() const {
    const Rect box = Owner().Box();
    if (!sprite || fit != Fit::CONTAIN) return box;
    // A 50x50 sprite in a 200x100 box has scales 4 and 2; the smaller gives 100x100 around the
    // centre.
    const Vec2 scale = box.Size() / sprite.size;
    return Rect::Around(box.Centre(), sprite.size * std::min(scale.x, scale.y));
}

void Image::Paint(Painter& painter) const {
    const Rect box = Extent();
    if (!sprite || box.Empty()) return;
    const Vec2 scale = box.Size() / sprite.size;
    // The share of the sprite that stays visible: a square sprite in a 200x100 box gives (1, 0.5),
    // the middle half of its height.
    const Sprite shown = fit == Fit::COVER
                             ? sprite.Part(Rect::Around(anchor::CENTRE, scale / std::max(scale.x, scale.y)))
                             : sprite;
    if (radius > 0 || fillAmount < 1 || shadow.a > 0) {
        PaintBox(painter, box, shown);
    } else {
        painter.Sliced(shown, box, color, fit == Fit::STRETCH ? 1 : scale.x);
    }
}

Object& AddImage(Object& parent, Sprite sprite, Vec2 anchorPoint, Vec2 position, float scale) {
    Object& child = parent.AddChild("Image").Place(anchorPoint, position, sprite.size * scale);
    child.pivot = sprite.pivot;
    return child.Add<Image>(std::move(sprite)).Owner();
}

}  // namespace engine
