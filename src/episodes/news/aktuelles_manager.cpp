/*
 * Turns the entries of the chosen billboard into a row of slides and counts the pictures they wait
 * for. A slide raises the count as it starts a picture and lowers it when that has arrived or
 * failed; at zero the current slide's title moves in. After that, page changes run one slide's
 * outro and the next one's intro.
 */
#include "episodes/news/aktuelles_manager.h"

#include "analytics/webtrekk_manager.h"
#include "engine/graphics/screen.h"
#include "episodes/news/aktuelles_init_manager.h"
#include "episodes/news/aktuelles_slide.h"
#include "episodes/news/aktuelles_xml_parser.h"

namespace kiro::episodes {

void AktuellesManager::OnStart() {
    DownloadXML();
    WebtrekkManager::Get().TrackAktuellesStartseite();
}

void AktuellesManager::DownloadXML() {
    // If the kept text does not parse, this falls through to a fresh download.
    if (AktuellesInitManager::isInitialized() && DownloadCallback(AktuellesInitManager::GetData())) return;
    DownloadDocument(
        *this, AktuellesXMLParser::Address(),
        [this](const std::string& text) { return DownloadCallback(text); },
        Bind(*this, &AktuellesManager::ExceptionCallback));
}

Result<> AktuellesManager::DownloadCallback(const std::string& text) {
    std::vector<Aktuelles> allAktuelles;
    if (auto parsed = AktuellesXMLParser::Parse(Billboard::Of(dataType).objectID, text, allAktuelles);
        !parsed) {
        return parsed;
    }
    GenerateUI(allAktuelles);
    // Needs the finished slides, since the number of dots is taken from them.
    GenerateIndexer();
    return {};
}

void AktuellesManager::ExceptionCallback(const std::string& error) {
    Log("Download fehlgeschlagen: {}", error);
    Preloader::Find()->ShowNoInternet(error, Bind(*this, &AktuellesManager::DownloadXML));
}

void AktuellesManager::GenerateUI(const std::vector<Aktuelles>& allAktuelles) {
    if (allAktuelles.empty()) Log("No Kirodata found");
    // The building counts as one, so that the title also drops when there is no picture to wait for.
    IncreaseSlidesToLoad();
    for (const Aktuelles& entry : allAktuelles) AddSlide(entry);
    DecreaseSlidesToLoad();
}

void AktuellesManager::AddSlide(const Aktuelles& entry) {
    Object& object = Stage::Get().Instantiate(AktuellesSlideTemplate, slidesHolder.Get());
    // The new slide is not in the list yet, so the size is its index: the third one stands at 2 *
    // 18 = 36.
    object.localPosition = RIGHT * (SLIDE_SPACING * static_cast<float>(slides.size()));
    slides.push_back(object.Get<AktuellesSlide>());
    slides.back()->InitWithData(*this, entry);
}

void AktuellesManager::GenerateIndexer() {
    IndexerLayout->Generate(AktuellesCount());
    IndexerLayout->Highlight(0);
}

void AktuellesManager::DecreaseSlidesToLoad() {
    if (--slidesToLoad > 0) return;
    // Uses lastSlide and not 0, because the user may have swiped on while pictures were loading.
    if (!slides.empty()) slides[lastSlide]->RunIntroAnimation();
}

void AktuellesManager::UpdateSlides(int page) {
    // The same page again would send its title out and in at once. The range check guards the
    // indexing below.
    if (page == lastSlide || page < 0 || page >= AktuellesCount()) return;
    slides[std::exchange(lastSlide, page)]->RunOutroAnimation();
    slides[page]->RunIntroAnimation();
    IndexerLayout->Highlight(page);
}

void AktuellesMenu::StartScreen() {
    Screen::Get().antiAliasing = 4;
    DefaultMenu::StartScreen();
}

void AktuellesMenu::MyBack() {
    Screen::Get().antiAliasing = 0;
    Back();
}

// A link leaves the screen without its Back.
void AktuellesMenu::OnRemove() {
    Screen::Get().antiAliasing = 0;
}

}  // namespace kiro::episodes
