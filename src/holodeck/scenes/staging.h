#pragma once

#include "app/widgets/kit.h"
#include "holodeck/article_controller.h"

// The pieces of the Holodeck's scene.
namespace kiro::holodeck {

/// Where the camera comes to rest, on the axis of the room.
inline const Vec3 EYE{0, 3, -8};

/// The room of light through which the tiles drift, with its lasers.
void AddRoom(Object& scene);
/// The tiles' holder, and all that plays a part when one of them opens.
MovingThemes& AddWall(Object& scene, Object& canvas, HolodeckManager& manager);
/// The article with its table of contents and its zoom.
HolodeckArticleController& AddArticle(Object& scene);
void SetTemplates(HolodeckArticleController& article);

/// Makes the object's box show a picture with round corners, and a quiet stand-in until there is one.
Image& AddPictureSlot(Object& object, float radius);
/// Whether such a slot, as it is drawn now, hides all of its rounded box.
bool HidesItsBox(const Image& slot);

}  // namespace kiro::holodeck
