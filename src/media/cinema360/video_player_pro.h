#pragma once

#include "engine/video/video_player.h"

namespace kiro::media {

/// A player for trying a film out: it loops a packaged one into a texture, and logs how far it is. No scene
/// uses it.
class VideoPlayerPro : public engine::Component {
public:
    /// The name of an asset.
    std::string videoToPlay = "streaming/Test.mp4";
    std::shared_ptr<engine::Texture> rt;

private:
    void OnStart() override { StartRoutine(PlayVideo()); }
    engine::Routine PlayVideo();
};

}  // namespace kiro::media
