/*
 * Plays a packaged film as one routine that waits for the player to be prepared and then logs its
 * time once a frame.
 */
#include "media/cinema360/video_player_pro.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace kiro::media {

using namespace engine;

Routine VideoPlayerPro::PlayVideo() {
    const Ref<VideoPlayer> player = Owner().Add<VideoPlayer>();
    player->loop = true;
    player->targetTexture = rt;
    player->SetSource(StreamSource::File(AssetPath(videoToPlay)));
    player->Play();
    while (player->IsPlaying() && !player->IsPrepared()) {
        Log("Preparing Video");
        co_await NextFrame{};
    }
    // The wait also ends when playing stops before the film is ready; then there is nothing to
    // log.
    if (!player->IsPrepared()) co_return;

    Log("Done Preparing Video");
    Log("Playing Video");
    while (player->IsPlaying()) {
        LogWarning("Video Time: {}", static_cast<int>(player->Time()));
        co_await NextFrame{};
    }
    Log("Done Playing Video");
}

}  // namespace kiro::media
