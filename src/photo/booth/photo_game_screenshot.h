#pragma once

#include <string>

#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "photo/booth/stickers.h"

namespace kiro::photo {

/// Captures what is inside the frame, keeps it, and makes the booth ready for the next photo.
class PhotoGameScreenshot : public engine::Component {
public:
    /// Its box is what is captured. It must be in the middle of the screen's width.
    engine::Ref<engine::Object> Rahmen;
    /// Shows the capture; its object has an animator.
    engine::Ref<engine::Image> screenshot;
    /// Something that may lie over the photo and must not be in it.
    engine::Ref<engine::Image> background;
    engine::Ref<PhotoGameToolbar> toolbar;
    /// The control that is shown again after a reset.
    engine::Ref<engine::Object> TakePhoto;

    /// How much larger than the frame the print is held up before it flies off.
    static constexpr float HELD_UP = 1.1f;

    /// Where the last photo is kept, until the next replaces it.
    static engine::Path LastPhotoFile();

    void TakeScreenshot();
    void ResetWithoutImage();
    engine::Routine ResetDelayed(float delay);
    /// Announces a file that is already written to the gallery.
    engine::Routine SaveToGallery(std::string path);

private:
    engine::Routine Grab();
    engine::Rect FramePixels() const;
    /// Pixels of the capture to each pixel of the screen: as many as the camera gives, and enough for the
    /// print that is held up larger.
    static float CaptureScale(engine::Rect frame);
};

}  // namespace kiro::photo
