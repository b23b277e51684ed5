#pragma once

#include "engine/graphics/displayed.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// Fills its object's box with colour.
class Panel : public Graphic {
public:
    /// A radius that makes a circle or a pill of any box.
    static constexpr float ROUND = 1e6f;

    explicit Panel(Color fillColor = WHITE, float cornerRadius = 0) : radius(cornerRadius) {
        color = fillColor;
    }

    float radius;
    /// Set, the colour changes to it from top to bottom.
    std::optional<Color> bottomColor;
    /// The share of the width that is drawn, from the left.
    float fillAmount = 1;
    /// A copy of the shape behind it.
    Color shadow = CLEAR;
    Vec2 shadowOffset{0, -8};

    void Paint(Painter& painter) const override;
    bool CoversBox() const override { return fillAmount >= 1; }

protected:
    void PaintBox(Painter& painter, Rect box, const Sprite& picture) const;
};

/// Shows a picture in its object's box.
class Image : public Panel {
public:
    enum class Fit {
        /// The whole picture, as large as it fits.
        CONTAIN,
        /// The whole box; the picture is cropped around its middle.
        COVER,
        /// The whole picture in the whole box; a sprite's border keeps its size.
        STRETCH,
    };

    explicit Image(Sprite shown = {}, Fit how = Fit::CONTAIN) : sprite(std::move(shown)), fit(how) {}

    Sprite sprite;
    Fit fit;

    void Paint(Painter& painter) const override;
    bool CoversBox() const override { return sprite && fit == Fit::COVER; }
    Rect Extent() const override;
};

/// A new child that shows a sprite at its own size times `scale`, with its pivot at `position`.
Object& AddImage(Object& parent, Sprite sprite, Vec2 anchorPoint = anchor::CENTRE, Vec2 position = Vec2{0},
                 float scale = 1);

}  // namespace engine
