#include "timemachine/scenes/staging.h"

#include "app/services/picture_cache.h"
#include "engine/graphics/texture.h"

namespace kiro::timemachine {

Button& AddTagButton(Object& parent, ZQ_MainController& controller, int link, Vec2 anchorPoint, Vec2 position,
                     Vec2 size) {
    constexpr Tone TONES[]{tone::CORAL, tone::FOREST, tone::BERRY};
    Button& button =
        AddBlankButton(parent, fmt::format("Travel:{}", link), TONES[link], anchorPoint, position, size, 46);
    button.interactable = false;
    button.clicked += Bind(controller, &ZQ_MainController::Travel, link);

    AddImage(FaceOf(button), fmt::format("timemachine/cockpit/travel_{}", link), {0.5f, 0.67f}, {0, 0},
             size.y / 220);
    FaceOf(button)
        .AddChild("Tag")
        .Stretch({{0, 0}, {1, 0.44f}}, {.left = 20, .right = 20})
        .Add<Label>("", TextStyle{.size = 46, .color = palette::PAPER, .bold = true});
    return button;
}

Animator& AddSwitchedFade(Object& object, float seconds) {
    object.Add<CanvasGroup>().SetShown(false);
    return object.Add<Animator>()
        .AddState("Off")
        .AddState("On", Clip{}.Fade(object, {{0, 1}}))
        .AddTransition({.from = "Off", .to = "On", .flag = "On", .blend = seconds})
        .AddTransition({.from = "On", .to = "Off", .flag = "On", .flagIs = false, .blend = seconds});
}

namespace {

/// Shrinks its image where the camera would show it larger than its texels, as when it flies into the
/// cockpit's screen: there the whirl keeps the size that its art allows.
class NeverMagnified : public Component {
private:
    void OnLateFrame() override {
        const float shrunk = Owner().localScale.x;
        const float atFullSize = PixelsPerTexel(Owner().Get<Image>()) / shrunk;
        const float scale = atFullSize > FINEST ? FINEST / atFullSize : 1;
        if (scale != shrunk) Owner().localScale = Vec3{scale, scale, 1};
    }
};

}  // namespace

void AddWhirl(Object& parent, Vec2 position, float scale) {
    Object& whirl = AddImage(parent, "timemachine/cockpit/whirl", anchor::CENTRE, position, scale);
    whirl.Add<Animator>(Clip{2.4f}.Loop().Easing(Ease::LINEAR).Turn(whirl, {{0, 0}, {2.4f, 360}}));
    whirl.Add<NeverMagnified>();
}

float PixelsPerTexel(const Image& image) {
    const Sprite& sprite = image.sprite;
    if (!sprite) return 0;
    // The box has the sprite's shape, and its longer side spans the longer side of the texels.
    const Vec2 texels = glm::abs(sprite.uv.Size()) * Vec2{sprite.texture->Size()};
    return static_cast<float>(ShownPixels(image.Owner())) / std::max(texels.x, texels.y);
}

void LeaveDragsToLever(TouchArea& area) {
    area.dragBegan += [](const Pointer&) {};
}

}  // namespace kiro::timemachine
