#pragma once

#include "analytics/native_bridges.h"
#include "app/frame/basics.h"
#include "engine/scene/scene_singleton.h"
#include "engine/ui/canvas.h"
#include "engine/video/full_screen_player.h"
#include "engine/video/stream_source.h"
#include "media/services/scenes/player_screen.h"

// The rule by which every online film is let through and played. A scene that uses it calls `AddVideoPopUps`.
namespace kiro::media {

/// Whether the network and the parents' Wi-Fi rule allow streaming. If not, the pop-up that says why is
/// shown.
bool NetworkAllowsStreaming();
/// The same for one stream. One whose address is not known is refused as if there were no network.
bool PassesPlaybackGate(const std::string& url);

/// How a stream is handed to the phone's own player.
using HandOver = void (*)(const std::string& url);

/// Plays in the app's full-screen player, and waits until that has closed. A piece of audio says what plays;
/// a stream that breaks off tells `failed` once the player has gone.
Routine PlayFullScreen(StreamSource source, std::optional<Listening> listening = std::nullopt,
                       FullScreenPlayer::Failed failed = {});
/// The same, unless the parents chose the phone's own player: then it hands the stream over and does not
/// wait. A film that breaks off is told as soon as the player has gone.
Routine PlayInChosenPlayer(std::string url, HandOver handOver = NativeInfOnline::PlayVideo,
                           std::optional<Listening> listening = std::nullopt);

// A black overlay around a playback. It blocks touches, and stops doing so, at once.
void CloseOverlay(CanvasGroup& overlay);
void OpenOverlay(CanvasGroup& overlay);
/// Closes the overlay, plays in the chosen player, and opens it again.
Routine PlayBehindOverlay(Ref<CanvasGroup> overlay, std::string url,
                          HandOver handOver = NativeInfOnline::PlayVideo,
                          std::optional<Listening> listening = std::nullopt);

/// The gate of a screen that plays its films behind its curtain.
class KiroVideoPlayer : public SceneService<KiroVideoPlayer> {
public:
    /// The running scene's, made on first use by `Get`.
    static constexpr std::string_view HOLDER = "KiroVideoPlayer";

    void PlayVideo(const std::string& videoUrl);
    static Routine StartPlayVideo(std::string videoUrl);
};

}  // namespace kiro::media
