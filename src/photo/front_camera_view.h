#pragma once

#include <optional>

#include "engine/graphics/picture.h"
#include "engine/ui/image.h"
#include "engine/video/live_camera.h"

namespace kiro::photo {

/// Shows the front camera in a picture view, live or frozen. Without such a camera it does nothing.
class FrontCameraView : public engine::Component {
public:
    /// It covers its box, so a picture of any shape keeps its proportions.
    engine::Ref<engine::Image> background;

    /// Stops the camera.
    void TakePhoto();

protected:
    void OnStart() override;
    /// The size at which the camera is asked for.
    virtual engine::IVec2 RequestedSize() const;

    bool CamAvailable() const { return frontCam.has_value(); }
    bool IsLive() const { return frontCam && frontCam->IsPlaying(); }
    void GoLive();
    /// Starts the camera, or freezes it. Gives the frozen photo, if there is one.
    std::optional<engine::Picture> Toggle();

private:
    void OnFrame() override;

    std::optional<engine::LiveCamera> frontCam;
};

}  // namespace kiro::photo
