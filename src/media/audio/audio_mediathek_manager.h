#pragma once

#include "app/navigation/hand_offs.h"
#include "app/services/download_manager.h"
#include "media/audio/audiobook_ui.h"
#include "media/library/library_wall.h"

namespace kiro::media {

/// The audio wall: it shows the section's feed, or what has been downloaded of it when the downloads view is
/// on or the feed cannot be had. A podcast features its first item on a slide of its own; the radio plays are
/// sorted and filtered.
class AudioMediathekManager : public LibraryWall, public AudioSection {
public:
    AudioMediathekManager() : LibraryWall(AUDIO_GRID) {}

    int BooksPerSlide = 2;
    Template filmUIFeatureTemplate;

    static std::string GetPodcastUrl();
    std::vector<AudiobookUI*> FilmsOfSlide(int slide) const { return TilesOfSlide<AudiobookUI>(slide); }

    /// Brings the tiles' downloaded badges up to date.
    void CheckDownloadStatus();
    /// Takes an item off the wall and closes the gap. Returns the slide that is now to be in view.
    int RemoveItem(int id, int visibleSlide);

private:
    void OnStart() override;

    void DownloadXML();
    void DownloadCallback(const std::string& feed, Ref<DownloadManager> download);
    void ExceptionCallback(const std::string& error, Ref<DownloadManager> download);
    void ShowDownloads();
    void UpdateFilterOptions();
    void ProcessData();
    void SortAndFilter();

    void CalcSlideCount();
    void GenerateUI(int visibleSlide);
    void AddSlide(int slide) override;
    void AddTile(int slide, int item, Vec2 place, bool isFeature);

    Audiobooks allAudiobooks;
};

/// The audio wall's pager.
class AudioMTInputController : public LibraryPager {
public:
    /// At once, and whatever was about to switch it.
    void SetDragEnabled(bool value) {
        StopRoutines();
        EnableDrag(value);
    }
};

}  // namespace kiro::media
