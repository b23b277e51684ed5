#pragma once

#include "app/services/download_manager.h"
#include "media/library/library_wall.h"
#include "media/services/film_ui.h"

namespace kiro::media {

/// The film wall: it fetches the list, and shows the films that pass the filter, nine to a slide.
class MediathekManager : public LibraryWall {
public:
    static constexpr int FILMS_PER_SLIDE = FILM_GRID.COLUMNS * FILM_GRID.rows;

    MediathekManager() : LibraryWall(FILM_GRID) {}

    /// Fades in when no film passes; may be left empty.
    Ref<CanvasGroup> noFilmsDialog;

    std::vector<FilmUI*> FilmsOfSlide(int slide) const { return TilesOfSlide<FilmUI>(slide); }

private:
    void OnStart() override;
    void DownloadXML();
    void DownloadCallback(const std::string& list, Ref<DownloadManager> download);
    void ExceptionCallback(const std::string& error, Ref<DownloadManager> download);
    void CalcSlideCount() { m_slideCount = SlidesFor(allFilms.size(), FILMS_PER_SLIDE); }
    void GenerateUI();
    void AddSlide(int slide) override;

    Films allFilms;
};

/// The film wall's pager: the tiles swing as they come into view.
class MTInputController : public LibraryPager {
    void OnSwiped() override;
};

}  // namespace kiro::media
