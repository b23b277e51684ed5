#pragma once

#include "engine/graphics/displayed.h"
#include "engine/ui/text_block.h"

namespace engine {

struct TextStyle {
    enum class Overflow {
        /// Gets smaller, down to two thirds of its size, and then ends in an ellipsis.
        SHRINK,
        /// The box takes the text's height.
        GROW,
        SPILL,
    };

    float size = 48;
    Color color = BLACK;
    bool bold = false;
    /// The point of the box that the text keeps to.
    Vec2 alignment = anchor::CENTRE;
    Overflow overflow = Overflow::SHRINK;
    float lineSpacing = 1.25f;
    /// Whether tags such as <b> in the text are obeyed. Text from outside is shown as it stands, or escaped.
    bool markup = false;

    bool operator==(const TextStyle&) const = default;
};

/// Text, with markup if its style says so, wrapped in its object's box. Without a box it is one line around
/// the object.
class Label : public Graphic {
public:
    explicit Label(std::string initialText = {}, TextStyle textStyle = {});

    std::string text;
    /// Its colour is only the first; from then on `color` holds.
    TextStyle style;

    /// What the text takes in the box as it is now.
    Vec2 TextSize() const { return Block().size; }

    void Paint(Painter& painter) const override;
    std::string PlainText() const override;
    Rect Extent() const override;

private:
    void OnLayout() override;
    const TextBlock& Block() const;

    // The block, and what it was set for.
    mutable TextBlock block;
    mutable std::string blockText;
    mutable TextStyle blockStyle;
    mutable Vec2 blockRoom;
};

/// A symbol of the icon font, such as "play_arrow", as large as its object's box allows.
class Icon : public Graphic {
public:
    explicit Icon(std::string iconName = {}, Color tint = WHITE) : name(std::move(iconName)) { color = tint; }

    std::string name;

    void Paint(Painter& painter) const override;
};

}  // namespace engine
