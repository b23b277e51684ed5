#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "holodeck/holodeck_manager.h"
#include "holodeck/theme_data.h"

namespace kiro::holodeck {

/// A theme's tile on the wall: a tap fetches its chapters and opens them as an article.
class HoloTheme : public Component {
public:
    // Drawing orders: among the other tiles, and above the layer that covers them.
    static constexpr int DRIFTING_ORDER = 3;
    static constexpr int OPENING_ORDER = 6;

    Ref<Image> thumbnail;
    Ref<Label> titleLabel;

    /// A tile of the first round: its picture counts towards opening the curtain.
    void Init(HolodeckThemaData theme, HolodeckManager& holodeckManager);
    /// Takes another theme, and lets go of the last one's picture. Without its `picture`, fetches it.
    void Show(HolodeckThemaData theme, Sprite picture = {});
    /// The picture of a tile, as the cache has it, shown at most `pixels` wide.
    static PictureSource PictureOf(const HolodeckThemaData& theme, int pixels);
    /// The pixels that its picture takes where it comes nearest, at the depth `nearest`.
    int PicturePixels(float nearest) const;
    const HolodeckThemaData& Data() const { return data; }
    /// From a tap until its article has closed again.
    bool IsOpening() const { return Owner().order == OPENING_ORDER; }
    void Tap();

private:
    void DownloadCallbackThema(const std::string& text, Ref<DownloadManager> download);
    void ExceptionCallback(const std::string& error, Ref<DownloadManager> download);
    void CountPicture();

    HolodeckThemaData data;
    Ref<HolodeckManager> manager;
    RoutineHandle pictureLoad;
    bool counted = true;
};

}  // namespace kiro::holodeck
