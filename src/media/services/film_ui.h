#pragma once

#include "media/services/film.h"
#include "media/services/media_tile.h"

namespace kiro::media {

/// A film's tile. It finds the film's stream and still by itself, plays it, and keeps its heart and watched
/// mark.
class FilmUI : public MediaTile {
public:
    FilmUI() : MediaTile(2) {}

    /// May be left empty.
    Ref<Object> viewdImage;
    /// The screen's playback gate: it starts the stream and says true, or refuses it.
    std::function<bool(const std::string& url)> gate;

    /// Shows that film, with the large still if `hd`.
    void InitWithData(std::shared_ptr<Film> film, bool hd);
    /// Null before the first film.
    const Film* Data() const { return m_data.get(); }

    void PlayVideo() override;
    /// Puts the film's stream to the gate. If it passes, the film is saved and marked as watched.
    void PlayThroughGate();
    void MarkAsViewd(bool viewed);

private:
    std::string StreamOf(const MTFilmJSON& media) const override { return media.GetDFLT(); }
    void SetFavourite(bool isFavourite) override;
    Routine PlayAfterLookup();

    std::shared_ptr<Film> m_data;
    RoutineHandle play;
};

}  // namespace kiro::media
