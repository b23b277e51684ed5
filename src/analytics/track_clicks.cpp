/*
 * Reports clicks by handing ReportClick a section and two labels, the first in the form that a
 * pixel's address needs, the second as plain text. A few clicks go through SendPixel instead, with
 * groups and one label, and so give Piano nothing. Where a label contains a name from the content,
 * QuerySafe, PixelForm or TagForm prepares the first label only.
 */
#include "analytics/pixel_text.h"
#include "analytics/webtrekk_manager.h"

namespace kiro {
namespace {

using Section = AnalyticsService::Section;

// These sections are local to this file and repeat the texts of their namesakes in sections.h, so
// an edit there does not reach them. None names a click event, so they all have the default,
// click.action.
const Section CINEMA{{"KiroKino"}, {"Zum Sehen", "Kiro Kino"}};
const Section FILMS{{"Trovellen", "Startseite"}, {"Zum Sehen", "Trovellen"}};
const Section RANDOM_EPISODE{{"Zufallssendung", "Startseite"}, {"Zum Sehen", "Zufallssendung"}};
const Section TIME_MACHINE{{"Zeitmaschine", "Startseite"}, {"Zeitmaschine", "Startseite"}};
const Section SETTINGS{{"Settings"}, {"Settings", "Startseite"}};

// Only the second chapter holds the theme's name; the groups are the same for every theme.
Section Theme(const std::string& name) {
    return {{"Holodeck", "Thema"}, {"Themen", "Thema " + name}};
}

}  // namespace

void WebtrekkManager::TrackKiroKinoCardboardMode() {
    ReportClick(CINEMA, "CardboardMode", "Cardboard Mode");
}

void WebtrekkManager::TrackKiroKinoGyroMode() {
    ReportClick(CINEMA, "GyroMode", "Gyro Mode");
}

void WebtrekkManager::TrackMediathekFilterType(const std::string& type) {
    // "A&B" gives FilterTypeA%26B beside the plain "Filter Typ A&B". Left bare, the ampersand
    // would end the pixel's label after the A.
    ReportClick(FILMS, "FilterType" + QuerySafe(type), "Filter Typ " + type);
}

void WebtrekkManager::TrackMediathekLieblingsfilmeDirekt() {
    ReportClick(FILMS, "FilterLieblingsfilmeDirekt", "Lieblingsfilme");
}

void WebtrekkManager::TrackMediathekFilterCategory(const std::string& category) {
    ReportClick(FILMS, "FilterKategorie" + QuerySafe(category), "Filter Kategorie " + category);
}

void WebtrekkManager::TrackMediathekFilterCharacter(const std::string& character) {
    // The same filter is called Charakter in the pixel's label and Buchstabe in the plain one.
    ReportClick(FILMS, "FilterCharakter" + QuerySafe(character), "Filter Buchstabe " + character);
}

void WebtrekkManager::TrackKiroPodcastLieblingsfilmeDirekt() {
    // Fills cg5 and cg6 with the groups and ct with the label. The checks for a host and for
    // tracking still apply, as SendPixel and CompletePixel make them.
    SendPixel({"KiroPodcast", "Startseite"}, "FilterLieblingsfilmeDirekt");
}

void WebtrekkManager::TrackAudioMediathekDownload(const std::string& videoName) {
    // PixelForm encodes a blank twice: "Der Berg" gives DownloadDer%2520Berg.
    SendPixel({"Hoerspiele", "Startseite"}, "Download" + PixelForm(videoName));
}

void WebtrekkManager::TrackKiroPodcastVideoDownload(const std::string& videoName) {
    // Only the first group tells this download from one of the Hoerspiele, as the label is built
    // alike.
    SendPixel({"KiroPodcast", "Startseite"}, "Download" + PixelForm(videoName));
}

void WebtrekkManager::TrackZufallssendungMixen() {
    ReportClick(RANDOM_EPISODE, "Mixen", "Neu Mixen");
}

void WebtrekkManager::TrackZufallssendungAbspielen() {
    ReportClick(RANDOM_EPISODE, "Abspielen", "Zufallssendung Abspielen");
}

void WebtrekkManager::TrackZufallssendungPause() {
    ReportClick(RANDOM_EPISODE, "Pause", "Zufallssendung Pausieren");
}

void WebtrekkManager::TrackZufallssendungWeiter() {
    ReportClick(RANDOM_EPISODE, "Weiter", "Zufallssendung Weiterspielen");
}

void WebtrekkManager::TrackZeitmaschineHebelVor() {
    ReportClick(TIME_MACHINE, "HebelVor", "Hebel Vor");
}

void WebtrekkManager::TrackZeitmaschineHebelZurück() {
    // The first label spells ü as ue and so needs no encoding.
    ReportClick(TIME_MACHINE, "HebelZurueck", "Hebel Zurück");
}

void WebtrekkManager::TrackZeitmaschineTagButton(const std::string& tagStr) {
    // TagForm drops every ! and ?, so tags that differ only in these share one pixel label; the
    // plain label keeps them apart.
    ReportClick(TIME_MACHINE, "TagButton_" + TagForm(tagStr), "Tag Button " + tagStr);
}

void WebtrekkManager::TrackZeitmaschineFullscreen() {
    ReportClick(TIME_MACHINE, "Fullscreen", "Vollbild Modus");
}

void WebtrekkManager::TrackZeitmaschineCockpitscreen() {
    ReportClick(TIME_MACHINE, "Cockpitscreen", "Cockpit Modus");
}

void WebtrekkManager::TrackSettingsActivateOnlyWLANVideos() {
    ReportClick(SETTINGS, "wlanVideosOn", "WLan Schutz AN");
}

void WebtrekkManager::TrackSettingsDeactivateOnlyWLANVideos() {
    ReportClick(SETTINGS, "wlanVideosOff", "WLan Schutz AUS");
}

void WebtrekkManager::TrackSettingsResetLieblingsfilme() {
    ReportClick(SETTINGS, "resetLieblingsfilme", "Lieblingsfilme Reset");
}

void WebtrekkManager::TrackSettingsResetGeseheneFilme() {
    ReportClick(SETTINGS, "resetGeseheneFilme", "Gesehene Filme Reset");
}

void WebtrekkManager::TrackSettingsResetLieblingshoerspiele() {
    ReportClick(SETTINGS, "resetLieblingshoerspiele", "Lieblingshörspiele Reset");
}

void WebtrekkManager::TrackSettingsActivateExternMediaplayer() {
    ReportClick(SETTINGS, "externMediaplayerOn", "Externer Mediaplayer AN");
}

void WebtrekkManager::TrackSettingsDeactivateExternMediaplayer() {
    ReportClick(SETTINGS, "externMediaplayerOff", "Externer Mediaplayer AUS");
}

void WebtrekkManager::TrackHolodeckThemaZoomImage(const std::string& themaName) {
    // The labels are the same for every theme, so its name is found only in the section's second
    // chapter.
    ReportClick(Theme(themaName), "ZoomImage", "Zoom Image");
}

void WebtrekkManager::TrackHolodeckThemaAppLink(const std::string& appLink, const std::string& themaName) {
    // QuerySafe keeps a link's colon and slashes readable but encodes &, # and %, so that the
    // link's own parameters do not mix with the pixel's.
    ReportClick(Theme(themaName), "AppLink_" + QuerySafe(appLink), "App Link " + appLink);
}

void WebtrekkManager::TrackPlakatWandAppLink(const std::string& appLink) {
    // The section is made for this one call and files the click under Extras in the groups but
    // under Welt in the chapters.
    ReportClick({{"Extras", "PlakatWand"}, {"Welt", "Plakatwand"}}, "AppLink_=" + QuerySafe(appLink),
                "In App Link " + appLink);
}

}  // namespace kiro
