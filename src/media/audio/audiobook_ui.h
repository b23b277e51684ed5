#pragma once

#include "media/audio/audiobook.h"
#include "media/services/media_tile.h"

namespace kiro::media {

/// An audio item's tile, or the large one of a podcast's newest episode. It plays the item, opens its
/// details, and keeps its heart and its downloaded badge.
class AudiobookUI : public MediaTile {
public:
    AudiobookUI() : MediaTile(3) {}

    /// Only the feature tile has one.
    Ref<Label> description;
    Ref<Label> duration;
    Ref<Object> downloadedImage;
    Ref<Label> PubDate;
    Ref<Object> PubDateHolder;

    void InitWithData(const Audiobook& item, bool isFeature);
    const Audiobook& GetData() const { return m_data; }
    /// Shows the badge while the item's file is there, and takes over the size that was recorded for it.
    void CheckDownloadStatus();

    /// Plays the downloaded file if there is one, and else the stream.
    void PlayVideo() override;
    void ShowInfo();

private:
    std::string StreamOf(const MTFilmJSON& media) const override { return media.GetDFLTAudio(); }
    void SetFavourite(bool isFavourite) override;
    void SetTitel(bool isFeature);
    static void TrackVideo(const std::string& title);

    Audiobook m_data;
    /// The template's, which a long title replaces for as long as it is shown.
    std::optional<float> usualTitleSize;
};

}  // namespace kiro::media
