#include "engine/graphics/painter.h"
#include "engine/graphics/texture.h"
#include "holodeck/scenes/staging.h"

namespace kiro::holodeck {
namespace {

class PictureSlot : public Image {
public:
    PictureSlot() : Image({}, Fit::COVER) {}

    void Paint(Painter& painter) const override {
        if (sprite) return Image::Paint(painter);
        const Rect box = Owner().Box();
        painter.RoundedRect(box, radius, {palette::SKY * color});
        painter.Picture(sign,
                        Rect::Around(box.Centre(), sign.size * std::min(box.Size().y / sign.size.y / 2, 1.f)),
                        color);
    }

private:
    Sprite sign{"holodeck/deck/no_picture"};
};

}  // namespace

bool HidesItsBox(const Image& slot) {
    if (!slot.Enabled() || !slot.Owner().ActiveInHierarchy() || slot.color.a < 1) return false;
    // Without a picture, its stand-in is an opaque panel; a picture fills the whole box, and hides it where
    // its texture is opaque throughout.
    if (!slot.sprite) return true;
    const Texture& texture = *slot.sprite.texture;
    return slot.fit == Image::Fit::COVER && texture.Opaque() && texture.OnCard();
}

Image& AddPictureSlot(Object& object, float radius) {
    Image& slot = object.Add<PictureSlot>();
    slot.radius = radius;
    return slot;
}

}  // namespace kiro::holodeck
