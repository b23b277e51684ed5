/*
 * Downloads the configuration text, keeps it in a static for other screens, and then loads three
 * billboards' pictures one after another, each finished load starting the next.
 */
#include "episodes/news/aktuelles_init_manager.h"

#include "episodes/news/aktuelles_xml_parser.h"

namespace kiro::episodes {

void AktuellesInitManager::OnWake() {
    // Returns before the reset, so that a second loader does not wipe the text already fetched.
    if (instance) return;
    SceneSingleton::OnWake();
    m_data->reset();
}

void AktuellesInitManager::OnStart() {
    // The billboards report a failure; they ask for the same file.
    DownloadDocument(
        *this, AktuellesXMLParser::Address(),
        [this](const std::string& text) { return DownloadCallback(text); }, [](const std::string&) {});
}

Result<> AktuellesInitManager::DownloadCallback(const std::string& text) {
    // Text that does not parse is not stored, so isInitialized also means readable XML.
    if (const auto document = Xml::Parse(text); !document) return Failure{document.Error()};
    m_data = text;
    PreloadImages();
    return {};
}

void AktuellesInitManager::PreloadImages() {
    using enum NewsSource::DataType;
    constexpr NewsSource::DataType WITH_PICTURE[]{AKTUELLES, ZAUN, BAUM};
    if (objectIDIndex == std::size(WITH_PICTURE)) return;
    const Billboard billboard = Billboard::Of(WITH_PICTURE[objectIDIndex++]);

    std::vector<Aktuelles> entries;
    if (!AktuellesXMLParser::Parse(billboard.objectID, GetData(), entries) || entries.empty()) return;
    const std::string& url = entries.front().DynamicImage();
    if (billboard.picture.IsCached(url)) return;
    // Success and failure both continue, so one failed picture does not stop the walk.
    const auto next = [this](const auto&) { PreloadImages(); };
    billboard.picture.Load(*this, url, next, next);
}

}  // namespace kiro::episodes
