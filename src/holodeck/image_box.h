#pragma once

#include "engine/scene/scene_singleton.h"
#include "engine/ui/canvas.h"
#include "holodeck/module_views.h"

namespace kiro::holodeck {

/// A "bilderbox" or "videobox" module: a tile for each of its videos, or else for each of its pictures.
class HolodeckImageBoxUI : public HolodeckUI {
public:
    Template ImageBoxItemTemplate;
    Ref<Object> content;

    void Init(const HolodeckModulData& module) override;
};

/// A tile of a box. A tap plays its video or, as long as it has none, zooms its picture.
class HolodeckImageBoxItemUI : public HolodeckUI {
public:
    Ref<Object> PlayImage;

    using HolodeckUI::Init;
    void Init(const std::string& pictureUrl, const std::string& titel, const std::string& altText,
              const std::string& streamLink);
    void ButtonPressed();

private:
    /// Zoomed, its picture fills the screen.
    int PicturePixels() const override;

    bool imageScaled = false;
};

/// Shows a tile's picture over the whole screen.
class HolodeckScaledImageController : public SceneSingleton<HolodeckScaledImageController> {
public:
    Ref<CanvasGroup> TouchBlockerCG;
    Ref<Image> image;

    void ShowImage(HolodeckImageBoxItemUI& item, const Sprite& picture);
    void HideImage() { FadeColor(0); }
    void CloseFromButton() { lastItem->ButtonPressed(); }

private:
    void FadeColor(float alpha);

    Ref<HolodeckImageBoxItemUI> lastItem;
};

}  // namespace kiro::holodeck
