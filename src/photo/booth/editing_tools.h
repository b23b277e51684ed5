#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/scene/scene_singleton.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace kiro::photo {

/// Reports a click that was made while decorating.
void TrackDecorating(const std::string& click);

/// The tools that scale and turn the sticker that was touched last. While they are shown, that sticker
/// wears its mark and the tools show its picture, turned as it is.
class PhotoEditingToolbar : public engine::SceneSingleton<PhotoEditingToolbar> {
public:
    /// The child of a sticker that marks it as the one the tools act on.
    static constexpr const char* SELECTED_MARK = "Selected";

    engine::Vec3 scaleStep{0.08f, 0.08f, 0};
    /// Euler degrees.
    engine::Vec3 rotationStep{0, 0, 10};
    engine::Ref<engine::CanvasGroup> cg;
    /// The selected sticker's picture on the tools.
    engine::Ref<engine::Image> currentPicture;

    void EnableTools() { ShowTools(true); }
    void DisableTools() { ShowTools(false); }
    void SetCurrentItem(engine::Ref<engine::Object> sticker);
    void ScaleUp() { Edit("Vergrößern", scaleStep, {}); }
    /// Nothing bounds it: past zero the sticker shows mirrored.
    void ScaleDown() { Edit("Verkleinern", -scaleStep, {}); }
    void RotateLeft() { Edit("Nach links drehen", {}, rotationStep); }
    void RotateRight() { Edit("Nach rechts drehen", {}, -rotationStep); }

private:
    void OnStart() override { DisableTools(); }
    void OnLateFrame() override;
    void Edit(const std::string& click, engine::Vec3 scale, engine::Vec3 rotation);
    void ShowTools(bool shown);
    void Mark(bool marked) const;

    engine::Ref<engine::Object> currentItem;
};

/// Makes its object's touch area fire at once, and then again and again while it is held.
class PhotoGameEditBtn : public engine::Component {
public:
    static constexpr float firstWait = 0.5f;
    static constexpr float followingWait = 0.1f;

    engine::Event<> InvokeMethod;

private:
    void OnWake() override;
    void OnTouch() override;
    void OnFrame() override;

    float timer = 0;
    bool ispressed = false;
};

}  // namespace kiro::photo
