/*
 * Does the work that different kinds of tiles share: looking up the stream, loading pictures,
 * switching the heart and moving the tile. Rebind resets the tile for a new item and has to
 * precede any lookup or picture for it, since it stops all routines. A finished lookup ends in
 * DownloadJSONCallback, where the subclass picks the stream through StreamOf; Like reports to the
 * subclass through SetFavourite.
 */
#include "media/services/media_tile.h"

#include "app/frame/menu_sound_manager.h"
#include "app/services/download_manager.h"
#include "app/services/tween.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "media/services/mt_save.h"
#include "media/services/stream_lookup.h"

namespace kiro::media {
namespace {

/// Tiles that move together each wait up to this many seconds, so that they fall out of step.
constexpr float LONGEST_DELAY = 0.5f;

}  // namespace

void MediaTile::Rebind(const std::string& title, Path cacheFile, bool isFavourite) {
    // Routines go first: one still running could write the last item's stream or picture into the
    // tile after it was reset.
    StopRoutines();
    m_normalVideo.clear();
    m_savePath = std::move(cacheFile);
    titel->text = title;
    likeButtonSelected->SetEnabled(isFavourite);
}

void MediaTile::TintByType(int type) {
    if (type == 1) background->color = BlueColor;
    if (type == 2) background->color = GreenColor;
    if (type == 3) background->color = OrangeColor;
}

void MediaTile::Like() {
    MenuSoundManager::PlayButtonPressed();
    // The heart image itself holds the state, so it is flipped first and then read for the
    // subclass. The store is flushed before `liked` is raised, so listeners run after the save.
    likeButtonSelected->SetEnabled(!likeButtonSelected->Enabled());
    SetFavourite(likeButtonSelected->Enabled());
    MTSave::flush();
    liked();
}

void MediaTile::DownloadFileFromURL(std::string url) {
    // The handle is kept for IsLookingUp, which tells a stream that is still awaited from one that
    // did not come.
    lookup = StartRoutine(LookUpStreams(std::move(url), Bind(*this, &MediaTile::DownloadJSONCallback),
                                        Bind(*this, &MediaTile::DownloadFailedCallback), TIMEOUT));
}

void MediaTile::DownloadImageFromURL(std::string url) {
    ShowPicture({.url = std::move(url), .file = m_savePath});
}

void MediaTile::LoadImageFromFile(Path path) {
    ShowPicture({.file = std::move(path)});
}

void MediaTile::ShowPicture(PictureSource source) {
    // The scale turns canvas units into screen pixels, and the larger of the two views decides. A
    // largest view of 300 units at a scale of 1.5 needs 450 pixels and wins over a thumbnail of
    // 400.
    source.longestSide = std::max(ShownPixels(thumbnail->Owner()),
                                  static_cast<int>(std::ceil(largestView * Screen::Get().CanvasScale())));
    StartRoutine(LoadPicture(std::move(source), Bind(*this, &MediaTile::LoadImageFromFileCallback),
                             Bind(*this, &MediaTile::DownloadFailedCallback)));
}

void MediaTile::DownloadJSONCallback(const MTFilmJSON& media) {
    m_normalVideo = SecureStreamUrl(StreamOf(media));
}

void MediaTile::DownloadFailedCallback(const std::string& error) {
    Log("JSON Downlaod Failed: {}", error);
}

void MediaTile::DownloadImageCallback(const Picture& picture, const std::string& url, int width) {
    // A picture of another width is neither shown nor cached, so the tile keeps what it had.
    if (picture.width != width) {
        return Log("Thumbnail für Film {} entspricht nicht den Richtlinien\n{}", titel->text, url);
    }
    LoadImageFromFileCallback(Texture::FromPicture(picture));
    KeepPicture(picture, m_savePath);
}

void MediaTile::RunSwingAnimation() {
    // A swing that still waits out its delay is stopped, so that quick calls in a row don't each
    // set the trigger.
    m_swingAnimation.Stop();
    m_swingAnimation = StartRoutine(Swing());
}

Routine MediaTile::Swing() {
    co_await Seconds{RandomFloat(0, LONGEST_DELAY)};
    animator->SetTrigger("Shakle");
}

Routine MediaTile::AnimateMoveOut() {
    constexpr float DURATION = 1.25f;
    constexpr float DEPTH = 20;
    const Quat endRotation = AngleAxis(static_cast<float>(RandomInt(46, 121)), -FORWARD);
    const float delay = RandomFloat(0, LONGEST_DELAY);
    const Vec3 way{-static_cast<float>(RandomInt(1, 3)), -DEPTH, 0};
    Object& tile = Owner();
    // The starting pose is captured by value, and each step is reckoned from it rather than from
    // the step before, so no error adds up. At f = 0.5 the tile is 10 units below its start.
    return TweenAfter(delay, DURATION, Ease::IN,
                      [=, &tile, rotation = tile.localRotation, position = tile.localPosition](float f) {
                          tile.localRotation = Lerp(rotation, endRotation, f);
                          tile.localPosition = position + way * f;
                      });
}

}  // namespace kiro::media
