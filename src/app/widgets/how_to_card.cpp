/*
 * Divides a card evenly into rows, each with a picture on the left and its text beside it.
 */
#include "app/widgets/how_to_card.h"

namespace kiro {

Object& AddHowToCard(Object& parent, Vec2 position, Vec2 size, const std::vector<HowToStep>& steps) {
    constexpr float MARGIN = 30;
    Object& card = AddCard(parent, "HowTo", anchor::CENTRE, position, size);
    const float rowHeight = (size.y - MARGIN) / static_cast<float>(steps.size());
    // The middle of the first row. With a height of 330 and 3 steps, rowHeight is 100 and the
    // middles lie at -65, -165 and -265; rows 70 high leave 30 around each.
    float y = -(MARGIN + rowHeight) / 2;
    for (const HowToStep& step : steps) {
        Object& row = AddBox(card, "Step", anchor::TOP, {0, y}, {size.x - 2 * MARGIN, rowHeight - MARGIN});
        // Scaled to the row's height with its proportions kept.
        const Vec2 picture = step.picture.size * (row.size.y / step.picture.size.y);
        AddBox(row, "Picture", anchor::LEFT, {picture.x / 2, 0}, picture).Add<Image>(step.picture);
        AddFill(row, "Text", {.left = picture.x + MARGIN})
            .Add<Label>(step.text, TextStyle{.size = 40, .color = palette::INK, .alignment = anchor::LEFT});
        y -= rowHeight;
    }
    return card;
}

}  // namespace kiro
