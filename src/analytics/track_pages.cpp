/*
 * Names the pages, videos and games of the app for two receivers, the pixel and Piano. A method
 * that reports to both passes ReportPage two lists: first the pixel's groups, written with their
 * blanks already as %20, then the Piano chapters in plain text. Where a page goes to one receiver,
 * or where the two need different details, the method calls SendPixel or SendPiano itself. The two
 * lists are independent, so renaming a page in one leaves the other as it was. No state is kept
 * between calls, and a repeated call reports again.
 */
#include "analytics/pixel_text.h"
#include "analytics/webtrekk_manager.h"
#include "engine/core/text.h"
#include "engine/net/url.h"

namespace kiro {

using namespace engine;

// Start pages

void WebtrekkManager::TrackWelt() {
    ReportPage({"Welt"}, {"Welt"});
}

void WebtrekkManager::TrackKiroKino() {
    ReportPage({"KiroKino"}, {"Zum Sehen", "Kiro Kino"});
}

void WebtrekkManager::TrackAktuellesStartseite() {
    ReportPage({"Aktuelles", "Startseite"}, {"Aktuelles", "Startseite"});
}

void WebtrekkManager::TrackFlugzeug() {
    ReportPage({"Extras", "Flugzeugbanner"}, {"Extras", "Flugzeugbanner"});
}

void WebtrekkManager::TrackZaun() {
    ReportPage({"Extras", "Zaunplakat"}, {"Extras", "Zaunplakat"});
}

void WebtrekkManager::TrackBaum() {
    ReportPage({"Extras", "Baumplakat"}, {"Extras", "Baumplakat"});
}

void WebtrekkManager::TrackAktuelleSendungStartseite() {
    // The two paths differ in depth: Piano files the page below "Zum Sehen", while the pixel
    // starts at the page's own group.
    ReportPage({"Aktuelle%20Sendung", "Startseite"}, {"Zum Sehen", "Aktuelle Sendung", "Startseite"});
}

void WebtrekkManager::TrackSchreibDerKiroStartseite() {
    ReportPage({"Kontakt", "Startseite"}, {"Kontakt", "Startseite"});
}

void WebtrekkManager::TrackFotospielStartseite() {
    ReportPage({"Fotoautomat", "Startseite"}, {"Fotoautomat", "Startseite"});
}

void WebtrekkManager::TrackFotospielFotoAufnehmen() {
    ReportPage({"Fotoautomat", "Foto%20aufnehmen"}, {"Fotoautomat", "Foto aufnehmen"});
}

void WebtrekkManager::TrackFotospielSchmuecken() {
    // The pixel's text is spelled in plain ASCII, "schmuecken", while Piano keeps the umlaut.
    ReportPage({"Fotoautomat", "Foto%20schmuecken"}, {"Fotoautomat", "Foto schmücken"});
}

void WebtrekkManager::TrackMediathekStartseite() {
    ReportPage({"Trovellen", "Startseite"}, {"Zum Sehen", "Trovellen", "Startseite"});
}

void WebtrekkManager::TrackZufallssendungStartseite() {
    // Only the pixel's path ends in "Startseite" here; Piano's stops at the section.
    ReportPage({"Zufallssendung", "Startseite"}, {"Zum Sehen", "Zufallssendung"});
}

void WebtrekkManager::TrackZeitmaschineStartseite() {
    ReportPage({"Zeitmaschine", "Startseite"}, {"Zeitmaschine", "Startseite"});
}

void WebtrekkManager::TrackAudioMediathekStartseite() {
    ReportPage({"Hoerspiele", "Startseite"}, {"Zum Hören", "Hoerspiele", "Startseite"});
}

void WebtrekkManager::TrackKiroZoomStartseite() {
    ReportPage({"KiroZoom", "Startseite"}, {"Zum Hören", "KiroZoom"});
}

void WebtrekkManager::TrackAktuelleSendungHoerenStartseite() {
    ReportPage({"AktuelleSendungHoeren", "Startseite"}, {"Zum Hören", "AktuelleSendung", "Startseite"});
}

void WebtrekkManager::TrackEinschlafPodcastStartseite() {
    ReportPage({"EinschlafPodcast", "Startseite"}, {"Zum Hören", "EinschlafPodcast", "Startseite"});
}

void WebtrekkManager::TrackAudiothekStartseite() {
    // The section has a different name for each receiver: "Audiothek" for the pixel,
    // "Hörgeschichten" for Piano.
    ReportPage({"Audiothek", "Startseite"}, {"Zum Hören", "Hörgeschichten", "Startseite"});
}

void WebtrekkManager::TrackSettingsStartseite() {
    ReportPage({"Settings"}, {"Settings", "Startseite"});
}

void WebtrekkManager::TrackHolodeckStartseite() {
    ReportPage({"Holodeck", "Startseite"}, {"Holodeck", "Startseite"});
}

// Named pages and videos

void WebtrekkManager::Track360GradVideoName(const std::string& videoName) {
    // PixelForm gets the name alone, because the prefix in front of it already holds its blank as
    // %20. With the name "Mond", Piano's last chapter reads "360 Grad Video Mond".
    ReportPage({"Trovellen", "360Video%20" + PixelForm(videoName)},
               {"Zum Sehen", "Kiro Kino", "360 Grad Video " + videoName});
}

void WebtrekkManager::TrackAktuellesVideo(const std::string& videoName) {
    ReportPage({"Aktuelles", "Video%20" + PixelForm(videoName)}, {"Aktuelles", "Video " + videoName});
}

void WebtrekkManager::TrackAktuelleSendungVideo(const std::string& titel) {
    ReportPage({"Aktuelle%20Sendung", "Video%20" + PixelForm(titel)},
               {"Zum Sehen", "Aktuelle Sendung", "Video " + titel});
}

void WebtrekkManager::TrackMediathekVideo(const std::string& videoName) {
    ReportPage({"Trovellen", "Video%20" + PixelForm(videoName)},
               {"Zum Sehen", "Trovellen", "Video " + videoName});
}

void WebtrekkManager::TrackZufallssendungVideo(const std::string& videoName) {
    ReportPage({"Zufallssendung", "Video%20" + PixelForm(videoName)},
               {"Zum Sehen", "Zufallssendung", "Video " + videoName});
}

void WebtrekkManager::TrackZeitmaschineVideo(const std::string& videoName) {
    // Piano's path keeps "Startseite" in the middle, so a video is filed below the start page and
    // not beside it.
    ReportPage({"Zeitmaschine", "Video%20" + PixelForm(videoName)},
               {"Zeitmaschine", "Startseite", "Video " + videoName});
}

void WebtrekkManager::TrackAudioMediathekVideo(const std::string& cg, const std::string& videoName) {
    // Goes to Piano alone. The caller chooses the middle chapter: "Hoerspiele" and "Mond" give
    // "Zum Hören", "Hoerspiele", "Audio Mond".
    SendPiano(PAGE, {"Zum Hören", cg, "Audio " + videoName});
}

void WebtrekkManager::TrackKiroPodcastVideo(const std::string& videoName) {
    // Goes to the pixel alone, so the name is needed just in its encoded form.
    SendPixel({"KiroPodcast", "Audio%20" + PixelForm(videoName)});
}

void WebtrekkManager::TrackHolodeckThema(const std::string& themaName) {
    ReportPage({"Holodeck", "Thema%20" + PixelForm(themaName)}, {"Themen", "Thema " + themaName});
}

void WebtrekkManager::TrackHolodeckThemaVideo(const std::string& videoName, const std::string& themaName) {
    // The replacement has to come after the escaping. A plus that EscapeUrl leaves in its result
    // becomes %20; in the other order, the percent sign of the new %20 would itself pass through
    // EscapeUrl. The theme's name reaches Piano but not the pixel.
    ReportPage({"Holodeck", "Video%20" + Replace(EscapeUrl(videoName), "+", "%20")},
               {"Themen", "Thema " + themaName, "Video " + videoName});
}

void WebtrekkManager::TrackPlakatWandVideo(const std::string& videoName) {
    // Goes to Piano alone, so the name is passed on unencoded.
    SendPiano(PAGE, {"Welt", "Plakatwand", "Video " + videoName});
}

// Games

void WebtrekkManager::TrackRoehrenspielLevel() {
    ReportPage({"Spiele", "Roehrenspiel", ""}, {"Spiele", "Röhrenspiel"});
}

void WebtrekkManager::TrackDizozodospielLevel() {
    ReportPage({"Spiele", "Dizozodospiel", ""}, {"Spiele", "Dizozodospiel"});
}

void WebtrekkManager::TrackWakeboardspielTraining() {
    ReportPage({"Spiele", "WakeboardspielTraining", ""}, {"Spiele", "WakeboardspielTraining"});
}

void WebtrekkManager::TrackWakeboardspielTrainingMultiplayer() {
    ReportPage({"Spiele", "WakeboardspielTrainingMultiplayer", ""},
               {"Spiele", "WakeboardspielTrainingMultiplayer"});
}

void WebtrekkManager::TrackWakeboardspielMonats() {
    // Piano gets the full title with the track of the month, the pixel a single word without
    // blanks.
    ReportPage({"Spiele", "WakeboardspielMonat", ""}, {"Spiele", "Wakeboardspiel Strecke des Monats"});
}

void WebtrekkManager::TrackAsteroidenSpiel() {
    ReportPage({"Spiele", "AsteroidenSpiel", ""}, {"Spiele", "Asteroidenspiel"});
}

void WebtrekkManager::Track123Spiel() {
    ReportPage({"Spiele", "123Spiel", ""}, {"Spiele", "123Spiel"});
}

void WebtrekkManager::TrackSpotTheDifferenceSpiel(const std::string& theme) {
    // The theme travels outside the groups, as the second argument, and so goes through QuerySafe
    // instead of PixelForm. Piano is not told the theme, which is why the two calls are made
    // separately.
    SendPixel({"Spiele", "Fehlersuchspiel"}, "Theme_" + QuerySafe(theme));
    SendPiano(PAGE, {"Spiele", "Fehlersuchspiel"});
}

}  // namespace kiro
