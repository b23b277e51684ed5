/*
 * Fills a tile from an item and handles what is done with it. `InitWithData` copies the item, and
 * playing, liking and tracking then work on that copy, so it has to run first. The heart follows
 * `MTSave`, while the badge and the source of playback follow whether the item's file exists.
 */
#include "media/audio/audiobook_ui.h"

#include "analytics/webtrekk_manager.h"
#include "app/frame/menu_sound_manager.h"
#include "engine/core/text.h"
#include "engine/storage/html.h"
#include "media/audio/audio_mt_filter.h"
#include "media/audio/audio_mt_menu.h"
#include "media/audio/audio_sections.h"
#include "media/audio/audio_texts.h"
#include "media/audio/downloads.h"
#include "media/services/mt_save.h"

namespace kiro::media {
namespace {

/// A title of more characters than this is set at that size.
struct LongTitle {
    std::size_t characters;
    float size;
};
constexpr LongTitle LONG_FEATURE_TITLE{90, 40};
constexpr LongTitle LONG_TITLE{60, 36};

}  // namespace

void AudiobookUI::InitWithData(const Audiobook& item, bool isFeature) {
    m_data = item;
    // The stored favourite overrides the flag that came with the item, and is set before `Rebind`
    // reads it.
    m_data.SetIsFav(MTSave::Get().IsFavAudio(item.ZMDBID()));
    Rebind(item.Titel(),
           PictureFile("/audiomediathek/", fmt::format("{}.jpg", item.ZMDBID()), item.StartPic()),
           m_data.IsFav());
    SetTitel(isFeature);
    duration->text = DurationText(item.Duration());
    m_normalVideo = item.StreamAdaptiv();
    if (!item.StartPic().empty()) DownloadImageFromURL(item.StartPic());
    CheckDownloadStatus();
}

void AudiobookUI::SetTitel(bool isFeature) {
    // Kept once, before the first change: a tile filled again after a long title would otherwise
    // take the reduced size for the usual one.
    if (!usualTitleSize) usualTitleSize = titel->style.size;
    const LongTitle limit = isFeature ? LONG_FEATURE_TITLE : LONG_TITLE;
    // Counted in UTF-16 units, so an "ä" is one and not two bytes. On an ordinary tile 60 units
    // keep the usual size and 61 do not.
    titel->style.size = ToUtf16(m_data.Titel()).size() > limit.characters ? limit.size : *usualTitleSize;
    if (isFeature && description) description->text = ParagraphText(m_data.Description());

    const bool isPodcast = AudioSection::hasFeature;
    TintByType(isPodcast ? Audiobook::OTHER : m_data.Typ());
    PubDateHolder->SetActive(isPodcast);
    PubDate->text = DateText(m_data.PubDate());
}

void AudiobookUI::CheckDownloadStatus() {
    const bool downloaded = downloads::HasFile(m_data);
    const Audiobook* record = downloads::RecordOf(m_data);
    // A file without a record still shows the badge, but leaves the size as it was.
    if (downloaded && record) m_data.SetDownloadSize(record->DownloadSize());
    downloadedImage->SetActive(downloaded);
}

void AudiobookUI::PlayVideo() {
    MenuSoundManager::PlayButtonPressed();
    TrackVideo(m_data.Titel());
    // Looked up again at each tap, since the file may have come or gone after the tile was filled.
    const bool downloaded = downloads::HasFile(m_data);
    AudioMTMenu::Get().PlayVideo(downloaded ? downloads::FileOf(m_data).string() : m_normalVideo,
                                 m_data.Titel(), thumbnail->sprite, downloaded);
}

void AudiobookUI::TrackVideo(const std::string& title) {
    WebtrekkManager::Get().TrackAudioMediathekVideo(CurrentSection().analyticsLabel, title);
}

void AudiobookUI::ShowInfo() {
    TrackListeningClick("Zeige Details");
    MenuSoundManager::PlayButtonPressed();
    AudioMTMenu::Get().ShowInfo(*this, thumbnail->sprite);
}

void AudiobookUI::SetFavourite(bool isFavourite) {
    MTSave& store = MTSave::Get();
    isFavourite ? store.AddFavAudio(m_data.ZMDBID()) : store.RemoveFavAudio(m_data.ZMDBID());
    // Set before the filter is told, so that it receives the item in its new state.
    m_data.SetIsFav(isFavourite);
    AudioMTFilter::Get().CountAsFavourite(m_data);
}

}  // namespace kiro::media
