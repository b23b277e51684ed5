#include "engine/graphics/painter.h"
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

Image& AddPictureSlot(Object& object, float radius) {
    Image& slot = object.Add<PictureSlot>();
    slot.radius = radius;
    return slot;
}

}  // namespace kiro::holodeck
