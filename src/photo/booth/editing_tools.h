#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/scene/scene_singleton.h"
#include "engine/ui/canvas.h"

namespace kiro::photo {

/// Reports a click that was made while decorating.
void TrackDecorating(const std::string& click);

/// The tools that scale and turn the sticker that was touched last.
class PhotoEditingToolbar : public engine::SceneSingleton<PhotoEditingToolbar> {
public:
    engine::Vec3 scaleStep{0.08f, 0.08f, 0};
    /// Euler degrees.
    engine::Vec3 rotationStep{0, 0, 10};
    engine::Ref<engine::CanvasGroup> cg;

    void EnableTools() { cg->SetShown(true); }
    void DisableTools() { cg->SetShown(false); }
    void SetCurrentItem(engine::Ref<engine::Object> sticker) { currentItem = sticker; }
    void ScaleUp() { Edit("Vergrößern", scaleStep, {}); }
    /// Nothing bounds it: past zero the sticker shows mirrored.
    void ScaleDown() { Edit("Verkleinern", -scaleStep, {}); }
    void RotateLeft() { Edit("Nach links drehen", {}, rotationStep); }
    void RotateRight() { Edit("Nach rechts drehen", {}, -rotationStep); }

private:
    void OnStart() override { DisableTools(); }
    void Edit(const std::string& click, engine::Vec3 scale, engine::Vec3 rotation);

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
