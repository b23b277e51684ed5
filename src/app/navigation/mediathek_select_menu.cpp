/*
 * Moves between the hub's three panels and starts the media sections. StartScreen reads the shared
 * start parameter: a page value opens that panel, a RUN value starts an entry directly. The
 * entries all end in Enter, which writes their page back to the parameter, so that the hub opens
 * on the same panel when the child returns to it. A section's own statics are set before Enter,
 * because the loaders pass on nothing but a scene name.
 */
#include "app/navigation/mediathek_select_menu.h"

#include "analytics/webtrekk_manager.h"

namespace kiro {

using enum HubStart::StartParameter;
using Podcast = AudioSection::Podcast;

namespace {

constexpr const char* HUB_TEXT = "Zum Sehen und Hören";

const char* TextOf(HubStart::StartParameter page) {
    return page == SEHEN ? "Zum Sehen" : page == HOEHREN ? "Zum Hören" : "";
}

void ReportPage(HubStart::StartParameter page) {
    if (page == DEFAULT) {
        WebtrekkManager::Get().CompletePianoAnalyticsPixel(HUB_TEXT, "Startseite");
    } else {
        WebtrekkManager::Get().CompletePianoAnalyticsPixel("Navigation", HUB_TEXT, TextOf(page));
    }
}

void ReportClick(std::string pageText, std::string clickText) {
    WebtrekkManager::Get().CompletePianoAnalyticsNavigationPixel("Navigation", HUB_TEXT, std::move(pageText),
                                                                 std::move(clickText));
}

}  // namespace

void MediathekSelectMenu::StartScreen() {
    DefaultMenu::StartScreen();
    switch (*s_startParameter) {
        case DEFAULT:
        case SEHEN:
        // The exchange reads the page and resets it to DEFAULT in one step, so a panel is reopened
        // only once. After StartFilme the parameter is SEHEN: the next visit opens the watch
        // panel, and the one after that the main panel, unless something has set it again.
        case HOEHREN: OpenOn(std::exchange(*s_startParameter, DEFAULT)); break;
        case WELT: break;
        case RUN_AKTUELLE_SENDUNG: StartAktuelleSeundung(); break;
        case RUN_AKTUELLE_SENDUNG_HOEREN: StartAktuelleSeundungHoeren(); break;
        case RUN_EINSCHLAFPODCAST: StartEinschlafPodcast(); break;
        case RUN_KIROZOOM: StartKiroZoomPodcast(); break;
        case RUN_MEDIATHEK: StartFilme(); break;
        case RUN_ZUFALLSSENDUNG: StartZufallssendung(); break;
        case RUN_ZEITREISE: StartZeitreise(); break;
        case RUN_360KINO: Start360Kino(); break;
        case RUN_RADIO: StartRadio(); break;
    }
}

void MediathekSelectMenu::OpenOn(Page page) {
    ReportPage(page);
    MainAnimator->SetTrigger(page == DEFAULT ? "Show" : "Hide");
    if (page != DEFAULT) AnimatorOf(page).SetTrigger("FadeIn");
}

void MediathekSelectMenu::ShowSubPanel(Page page) {
    MainAnimator->SetTrigger("FadeOut");
    AnimatorOf(page).SetTrigger("FadeIn");
    ReportClick("Startseite", TextOf(page));
    ReportPage(page);
}

void MediathekSelectMenu::BackFromSubPanel(Page page) {
    AnimatorOf(page).SetTrigger("FadeOut");
    MainAnimator->SetTrigger("FadeIn");
    // The click belongs to the page being left, so it is reported before the main page is.
    ReportClick(TextOf(page), "Zurück");
    ReportPage(DEFAULT);
}

void MediathekSelectMenu::StartAktuelleSeundung() {
    CinemaRoomStart::s_TriggerAktuelleSendung = true;
    Enter(SEHEN, "Aktuelle Sendung", LoadAktuelleSendung);
}

void MediathekSelectMenu::StartFilme() {
    Enter(SEHEN, "Trovellen", LoadFilme, 112);
}

void MediathekSelectMenu::StartZufallssendung() {
    AudioSection::hasFeature = false;
    Enter(SEHEN, "Zufallssendung", LoadZufallssendung);
}

void MediathekSelectMenu::StartAktuelleSeundungHoeren() {
    StartPodcast(Podcast::AKTUELLE_SENDUNG, "Aktuelle Sendung");
}

void MediathekSelectMenu::StartEinschlafPodcast() {
    StartPodcast(Podcast::EINSCHLAFEN, "EinschlafPodcast");
}

void MediathekSelectMenu::StartKiroZoomPodcast() {
    StartPodcast(Podcast::KIROZOOM, "KiroZoom");
}

void MediathekSelectMenu::StartRadio() {
    AudioSection::ChooseSection(Podcast::RADIO);
    Enter(HOEHREN, "Hörgeschichten", LoadRadio, 114);
}

void MediathekSelectMenu::StartZeitreise() {
    AudioSection::hasFeature = false;
    Enter(DEFAULT, "Zeitmaschine", LoadZeitreise);
}

void MediathekSelectMenu::Start360Kino() {
    AudioSection::hasFeature = false;
    GateTarget::SceneLink = "360VideoSelectScene";
    Enter(DEFAULT, "Kiro Kino", Load360Kino);
}

// The three podcasts share one loader and the AudioMediathek scene, so the chosen section is what
// tells them apart there.
void MediathekSelectMenu::StartPodcast(Podcast podcast, std::string entryText) {
    AudioSection::ChooseSection(podcast);
    Enter(HOEHREN, std::move(entryText), LoadAktuelleSendungHoeren);
}

void MediathekSelectMenu::Enter(Page page, std::string entryText, LoadOperation load, float returnX) {
    ReportClick(TextOf(page), std::move(entryText));
    // Overwrites a RUN value as well; left in place, it would start the entry again on the return
    // to the hub.
    s_startParameter = page;
    ReturnPosition::ReturnTo(returnX);
    PlayButtonSound();
    Preloader::Find()->FadeInBlende(Preloader::BLEND);
    // The delay gives the fade time to run, and this scene is still there for the animator
    // triggered below.
    CallLater(sceneTransitionDelay, load);
    AnimatorOf(page).SetTrigger("Hide");
}

// DEFAULT, and any value other than the two sub panels, falls to the main animator.
Animator& MediathekSelectMenu::AnimatorOf(Page page) const {
    return page == SEHEN ? *sehenAnimator : page == HOEHREN ? *hoerenAnimator : *MainAnimator;
}

}  // namespace kiro
