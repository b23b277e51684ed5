/*
 * Builds the app's controls by hanging panels, icons and labels on engine objects. Each button
 * starts in AddBlankButton, which makes a rim and, as its first child, a face; the other button
 * builders reach that face through FaceOf and put their content on it. SetTone walks the same
 * structure again to recolour it, so the shape made here and those lookups must change together.
 */
#include "app/widgets/kit.h"

namespace kiro {

Button& AddBlankButton(Object& parent, std::string name, Tone tone, Vec2 anchorPoint, Vec2 position,
                       Vec2 size, float radius) {
    Object& object = AddBox(parent, std::move(name), anchorPoint, position, size);
    object.Add<Panel>(tone.rim, radius).shadow = SHADOW;
    // The rim is the button object's own panel and shows as a strip under the face: 6% of the
    // height, kept between 5 and 10, so 9 on a control 150 high and 10 on one of 200. The face has
    // to stay the first child, or FaceOf finds something else.
    AddFill(object, "Face", {.bottom = std::clamp(size.y * 0.06f, 5.f, 10.f)}).Add<Panel>(tone.face, radius);
    return object.Add<Button>();
}

Object& FaceOf(const Button& button) {
    return button.Owner().Child(0);
}

void SetTone(const Button& button, Tone tone) {
    button.Owner().Get<Panel>().color = tone.rim;
    FaceOf(button).Get<Panel>().color = tone.face;
    // Only icons and labels take the symbol colour, so the white shine of a round button stays as
    // it is.
    for (Icon* icon : FaceOf(button).FindAllBelow<Icon>()) icon->color = tone.symbol;
    for (Label* label : FaceOf(button).FindAllBelow<Label>()) label->color = tone.symbol;
}

Button& AddRoundButton(Object& parent, std::string name, std::string icon, Tone tone, Vec2 anchorPoint,
                       Vec2 position, float diameter) {
    Button& button = AddBlankButton(parent, std::move(name), tone, anchorPoint, position, Vec2{diameter});
    Object& shine = AddBox(FaceOf(button), "Shine", {0.25f, 0.8f}, {0, 0}, Vec2{0.2f, 0.085f} * diameter);
    shine.SetAngle(42).Add<Panel>(WHITE.WithAlpha(0.4f), Panel::ROUND);
    AddIcon(FaceOf(button), std::move(icon), tone.symbol, diameter * 0.62f);
    return button;
}

Button& AddPillButton(Object& parent, std::string name, std::string icon, std::string text, Tone tone,
                      Vec2 anchorPoint, Vec2 position, Vec2 size) {
    Button& button = AddBlankButton(parent, std::move(name), tone, anchorPoint, position, size);
    const float end = size.y * 0.3f;
    // On a pill 100 high the icon is 58 wide about 55, so it ends at 84 and the text starts at 90.
    // The icon's name is tested before it is moved from.
    const float left = icon.empty() ? end : size.y * 0.9f;
    if (!icon.empty())
        AddIcon(FaceOf(button), std::move(icon), tone.symbol, size.y * 0.58f, anchor::LEFT,
                {size.y * 0.55f, 0});
    AddFill(FaceOf(button), "Text", {.left = left, .right = end})
        .Add<Label>(std::move(text), TextStyle{.size = std::min(size.y * 0.4f, 54.f),
                                               .color = tone.symbol,
                                               .bold = true,
                                               .lineSpacing = 1.1f});
    return button;
}

Button& AddPictureButton(Object& parent, std::string name, Sprite picture, std::string caption,
                         Vec2 anchorPoint, Vec2 position, Vec2 size) {
    constexpr float RADIUS = 36, RIM = 12;
    Button& button =
        AddBlankButton(parent, std::move(name), tone::PAPER, anchorPoint, position, size, RADIUS);
    button.dip = 0.95f;
    // A fifth of the height, so 60 on a button 300 high, but 50 on one of 200 and 84 on one of
    // 500. Without a caption it shrinks to the rim, and the picture has an even border.
    const float strip = caption.empty() ? RIM : std::clamp(size.y * 0.2f, 50.f, 84.f);
    // A corner of 36 - 12 = 24 keeps the picture's edge parallel to the face's round corner.
    AddFill(FaceOf(button), "Picture", {RIM, RIM, RIM, strip})
        .Add<Image>(std::move(picture), Image::Fit::COVER)
        .radius = RADIUS - RIM;
    FaceOf(button)
        .AddChild("Caption")
        .Stretch({{0, 0}, {1, 0}}, {.left = RIM, .top = -strip, .right = RIM})
        .Add<Label>(std::move(caption),
                    TextStyle{.size = strip * 0.58f, .color = palette::INK, .bold = true});
    return button;
}

Object& AddCard(Object& parent, std::string name, Vec2 anchorPoint, Vec2 position, Vec2 size, Color color) {
    Object& card = AddBox(parent, std::move(name), anchorPoint, position, size);
    auto& paper = card.Add<Panel>(color, 44);
    paper.shadow = SHADOW;
    paper.shadowOffset = {0, -12};
    return card;
}

Label& AddText(Object& parent, std::string text, TextStyle style, Vec2 anchorPoint, Vec2 position,
               Vec2 size) {
    return AddBox(parent, "Text", anchorPoint, position, size).Add<Label>(std::move(text), style);
}

Icon& AddIcon(Object& parent, std::string icon, Color color, float size, Vec2 anchorPoint, Vec2 position) {
    return AddBox(parent, "Icon", anchorPoint, position, Vec2{size}).Add<Icon>(std::move(icon), color);
}

Label& AddHeading(Object& canvas, std::string text, float width) {
    // Its middle is 95 below the top, so the strip covers 40 to 150, within the 30 to 180 of a
    // main control in the corner.
    Object& strip = AddCard(canvas, "Heading", anchor::TOP, {0, -CORNER_INSET + 10}, {width, 110});
    strip.Get<Panel>().radius = Panel::ROUND;
    return AddFill(strip, "Text", {.left = 40, .right = 40})
        .Add<Label>(std::move(text), TextStyle{.size = 60, .color = palette::INK, .bold = true});
}

CanvasGroup& AddDialogLayer(Object& canvas, std::string name) {
    Object& layer = AddFill(canvas, std::move(name));
    layer.Add<Panel>(palette::NIGHT.WithAlpha(0.6f));
    layer.Add<Blocker>();
    auto& group = layer.Add<CanvasGroup>();
    group.SetShown(false);
    return group;
}

}  // namespace kiro
