/*
 * Fills one billboard from the configuration file, taking the loader's kept text first and
 * downloading the file where that is absent or unreadable. The kind of billboard then decides what
 * the entry fills: a title, a picture, or the wall's text, link, video and picture. Failed
 * downloads and failed pictures meet in one callback, which offers the whole Fetch again.
 */
#include "episodes/news/aktuelles_litfass.h"

#include "analytics/webtrekk_manager.h"
#include "app/frame/menu_sound_manager.h"
#include "app/navigation/holodeck_utils.h"
#include "episodes/news/aktuelles_init_manager.h"
#include "media/services/playback_gate.h"

namespace kiro::episodes {

using enum NewsSource::DataType;

void AktuellesLitfass::OnStart() {
    // Must come before Fetch, because parsing picks entries by the billboard's object id.
    InitID(dataType);
    Fetch();
}

void AktuellesLitfass::Fetch() {
    if (AktuellesInitManager::instance && AktuellesInitManager::isInitialized()) {
        Log("OFFLINE DATA USED");
        if (DownloadCallback(AktuellesInitManager::GetData())) return;
    }
    DownloadDocument(
        *this, AktuellesXMLParser::Address(),
        [this](const std::string& text) { return DownloadCallback(text); },
        Bind(*this, &AktuellesLitfass::ExceptionCallback));
}

Result<> AktuellesLitfass::DownloadCallback(const std::string& text) {
    std::vector<Aktuelles> allAktuelles;
    if (auto parsed = AktuellesXMLParser::Parse(billboard.objectID, text, allAktuelles); !parsed)
        return parsed;
    // No entry counts as success: the billboard stays as the scene made it, and no error is passed
    // on.
    if (allAktuelles.empty()) {
        Log("No Kirodata found");
        return {};
    }
    entry = allAktuelles.front();
    switch (dataType) {
        case FLUGZEUG: DynamicText->text = entry.Title(); break;
        case WAND: FillWall(); break;
        default: LoadImage(entry.DynamicImage());
    }
    return {};
}

void AktuellesLitfass::FillWall() {
    DynamicTitle->text = entry.Title();
    DynamicText->text = entry.Text();
    _appLinkLabel->text = HolodeckUtils::TextForAppLink(entry.AppLink());
    _appLinkBtn->SetActive(!entry.AppLink().empty());
    StartDownloadJSON(*this, entry.VideoStreamAdaptive(),
                      Bind(*this, &AktuellesLitfass::DownloadJSONCallback));
    // The wall shows its own picture if the entry has one, and else the still of its video.
    LoadImage(entry.DynamicImage().empty() ? entry.VideoImage() : entry.DynamicImage());
}

void AktuellesLitfass::LoadImage(const std::string& url) {
    billboard.picture.Load(*this, url, Bind(*this, &AktuellesLitfass::ShowImage),
                           Bind(*this, &AktuellesLitfass::ExceptionCallback));
}

void AktuellesLitfass::DownloadJSONCallback(const std::string& stream, const std::string&) {
    m_normalVideo = stream;
    // Without a stream there is nothing to play, so the button goes.
    _videoPlayButton->SetActive(!stream.empty());
}

void AktuellesLitfass::ExceptionCallback(const std::string& error) {
    Preloader::Find()->ShowNoInternet(error, Bind(*this, &AktuellesLitfass::Fetch));
    // The aeroplane's banner has no image to fill and skips this.
    if (DynamicImage) billboard.picture.LoadLast(*this, Bind(*this, &AktuellesLitfass::ShowImage));
}

void AktuellesLitfass::PlayVideo() {
    MenuSoundManager::PlayButtonPressed();
    if (dataType == WAND) {
        WebtrekkManager::Get().TrackPlakatWandVideo(entry.Title());
    } else {
        WebtrekkManager::Get().TrackAktuellesVideo(entry.Title());
    }
    media::KiroVideoPlayer::Get().PlayVideo(m_normalVideo);
}

}  // namespace kiro::episodes
