#pragma once

#include "app/frame/basics.h"
#include "app/services/picture_cache.h"
#include "engine/animation/animator.h"
#include "engine/graphics/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "media/services/mt_film_json.h"

namespace kiro::media {

/// What a film's tile and an audio item's share: title, colour, picture, heart, stream lookup and movements.
class MediaTile : public Component {
public:
    static constexpr int TEX_MIN_WIDTH = 256;

    Ref<Label> titel;
    Ref<Graphic> background;
    /// Its object carries the play button.
    Ref<Image> thumbnail;
    Ref<Image> likeButtonSelected;
    /// Knows the trigger "Shakle".
    Ref<Animator> animator;
    /// For the types 1, 2 and 3.
    Color BlueColor;
    Color GreenColor;
    Color OrangeColor;
    /// Seconds for which the media object is waited for.
    float TIMEOUT;
    /// Canvas units of the longer side of the largest view, besides the tile, that shows its picture.
    float largestView = 0;

    /// After a like or an unlike has been saved.
    Event<> liked;

    virtual void PlayVideo() = 0;
    void Like();
    /// The stream's address; empty until it is known.
    const std::string& GetNormalVideo() const { return m_normalVideo; }

    void RunSwingAnimation();
    /// Lets the tile fall out of the screen.
    void RunMoveOutAnimation() { StartRoutine(AnimateMoveOut()); }

    /// Looks up the stream in the media object at that address.
    void DownloadFileFromURL(std::string url);
    /// Shows the picture from the cache file, or else from that address.
    void DownloadImageFromURL(std::string url);
    void LoadImageFromFile(Path path);

    /// Keeps the stream that this kind of tile plays.
    void DownloadJSONCallback(const MTFilmJSON& media);
    void DownloadFailedCallback(const std::string& error);
    void LoadImageFromFileCallback(const Sprite& picture) { thumbnail->sprite = picture; }
    /// Shows and caches a picture that has the width asked for, and complains of any other.
    void DownloadImageCallback(const Picture& picture, const std::string& url, int width);

protected:
    explicit MediaTile(float timeout) : TIMEOUT(timeout) {}

    /// Begins to show another item: nothing that was asked for the last one arrives any more.
    void Rebind(const std::string& title, Path cacheFile, bool isFavourite);
    /// Any other type leaves the colour as it is.
    void TintByType(int type);
    bool IsLookingUp() const { return lookup.Running(); }

    /// Which of a media object's streams this kind of tile plays.
    virtual std::string StreamOf(const MTFilmJSON& media) const = 0;
    /// Tells the item, the user store and the filter's counters.
    virtual void SetFavourite(bool isFavourite) = 0;

    std::string m_normalVideo;

    /// Decoded at the size of the largest view that shows it on this screen.
    void ShowPicture(PictureSource source);
    const Path& CachePath() const { return m_savePath; }

private:
    Routine Swing();
    Routine AnimateMoveOut();

    Path m_savePath;
    RoutineHandle lookup;
    RoutineHandle m_swingAnimation;
};

}  // namespace kiro::media
