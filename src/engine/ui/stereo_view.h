#pragma once

#include "engine/graphics/camera.h"

namespace engine {

/// Goes beside a camera. While the device's stereo viewer runs, the camera shows the left eye's picture and a
/// twin the right eye's, with a divider and the viewer's close button over them. The mode ends with this
/// component.
class StereoView : public Component {
public:
    explicit StereoView(std::string closeButtonName) : buttonName(std::move(closeButtonName)) {}

    /// Unset, both eyes see the camera's sky.
    std::optional<PanoramaSky> rightEyeSky;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void OnRemove() override;

    void AddOverlay();

    std::string buttonName;
    Ref<Camera> left;
    Ref<Camera> right;
    Ref<Object> overlay;
};

}  // namespace engine
