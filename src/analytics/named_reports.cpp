/*
 * Builds and sends the reports that contain a name from the content, such as a film title, a tag
 * or a link. The name takes two forms: an encoded one for the pixel, because SendPixel adds it to
 * the address as it is, and the plain one for Piano, which is encoded later on its way out.
 * Reports meant for one service alone list their request themselves instead of calling Page or
 * Click.
 */
#include "analytics/pixel_text.h"
#include "analytics/sections.h"
#include "analytics/webtrekk_manager.h"
#include "engine/core/text.h"
#include "engine/net/url.h"

namespace kiro {

using namespace sections;

using namespace engine;

namespace {

// The name is in the chapters only, so for Webtrekk the clicks of all themes belong to one page,
// Holodeck_Thema.
AnalyticsService::Section Theme(const std::string& name) {
    return {{"Holodeck", "Thema"}, {"Themen", "Thema " + name}};
}

}  // namespace

// The reports that carry a name from the content.

void WebtrekkManager::Track360GradVideoName(const std::string& videoName) {
    // The blank after 360Video is encoded once, those in the name twice: "Die Welt" gives
    // 360Video%20Die%2520Welt. The Video%20 groups made with PixelForm below follow the same
    // pattern.
    Send(Page({"Trovellen", "360Video%20" + PixelForm(videoName)},
              {"Zum Sehen", "Kiro Kino", "360 Grad Video " + videoName}));
}

void WebtrekkManager::TrackAktuellesVideo(const std::string& videoName) {
    Send(Page({"Aktuelles", "Video%20" + PixelForm(videoName)}, {"Aktuelles", "Video " + videoName}));
}

void WebtrekkManager::TrackAktuelleSendungVideo(const std::string& titel) {
    Send(Page({"Aktuelle%20Sendung", "Video%20" + PixelForm(titel)},
              {"Zum Sehen", "Aktuelle Sendung", "Video " + titel}));
}

void WebtrekkManager::TrackMediathekVideo(const std::string& videoName) {
    Send(Page({"Trovellen", "Video%20" + PixelForm(videoName)},
              {"Zum Sehen", "Trovellen", "Video " + videoName}));
}

void WebtrekkManager::TrackZufallssendungVideo(const std::string& videoName) {
    Send(Page({"Zufallssendung", "Video%20" + PixelForm(videoName)},
              {"Zum Sehen", "Zufallssendung", "Video " + videoName}));
}

void WebtrekkManager::TrackZeitmaschineVideo(const std::string& videoName) {
    Send(Page({"Zeitmaschine", "Video%20" + PixelForm(videoName)},
              {"Zeitmaschine", "Startseite", "Video " + videoName}));
}

// The caller's cg becomes Piano's second chapter and is passed as plain text. No pixel is sent.
void WebtrekkManager::TrackAudioMediathekVideo(const std::string& cg, const std::string& videoName) {
    Send({Piano{PAGE, {"Zum Hören", cg, "Audio " + videoName}, {}}});
}

// The reverse of the method above: a pixel, but no event for Piano.
void WebtrekkManager::TrackKiroPodcastVideo(const std::string& videoName) {
    Send({Pixel{{"KiroPodcast", "Audio%20" + PixelForm(videoName)}, {}}});
}

void WebtrekkManager::TrackHolodeckThema(const std::string& themaName) {
    Send(Page({"Holodeck", "Thema%20" + PixelForm(themaName)}, {"Themen", "Thema " + themaName}));
}

void WebtrekkManager::TrackHolodeckThemaVideo(const std::string& videoName, const std::string& themaName) {
    // PixelForm is not used here, so a blank in the title is encoded once: any plus sign in
    // EscapeUrl's result becomes %20, and "Die Welt" gives Die%20Welt instead of Die%2520Welt.
    Send(Page({"Holodeck", "Video%20" + Replace(EscapeUrl(videoName), "+", "%20")},
              {"Themen", "Thema " + themaName, "Video " + videoName}));
}

void WebtrekkManager::TrackPlakatWandVideo(const std::string& videoName) {
    Send({Piano{PAGE, {"Welt", "Plakatwand", "Video " + videoName}, {}}});
}

void WebtrekkManager::TrackSpotTheDifferenceSpiel(const std::string& theme) {
    // The theme travels only as the pixel's click; Piano gets a page view that does not name it.
    Send({Pixel{{"Spiele", "Fehlersuchspiel"}, "Theme_" + QuerySafe(theme)}});
    Send({Piano{PAGE, {"Spiele", "Fehlersuchspiel"}, {}}});
}

void WebtrekkManager::TrackMediathekFilterType(const std::string& type) {
    // "Lang & Kurz" becomes "FilterTypeLang %26 Kurz", and SendCompletePixel later encodes the
    // blanks. A bare ampersand would end the ct value early.
    Send(Click(FILMS, "FilterType" + QuerySafe(type), "Filter Typ " + type));
}

void WebtrekkManager::TrackMediathekFilterCategory(const std::string& category) {
    Send(Click(FILMS, "FilterKategorie" + QuerySafe(category), "Filter Kategorie " + category));
}

void WebtrekkManager::TrackMediathekFilterCharacter(const std::string& character) {
    Send(Click(FILMS, "FilterCharakter" + QuerySafe(character), "Filter Buchstabe " + character));
}

void WebtrekkManager::TrackAudioMediathekDownload(const std::string& videoName) {
    // Downloads are told to Webtrekk alone, here and in the podcast's method below.
    Send({Pixel{{"Hoerspiele", "Startseite"}, "Download" + PixelForm(videoName)}});
}

void WebtrekkManager::TrackKiroPodcastVideoDownload(const std::string& videoName) {
    Send({Pixel{{"KiroPodcast", "Startseite"}, "Download" + PixelForm(videoName)}});
}

void WebtrekkManager::TrackZeitmaschineTagButton(const std::string& tagStr) {
    // "Hallo!" gives the pixel TagButton_Hallo, while Piano gets "Tag Button Hallo!" with its
    // mark.
    Send(Click(TIME_MACHINE, "TagButton_" + TagForm(tagStr), "Tag Button " + tagStr));
}

void WebtrekkManager::TrackHolodeckThemaZoomImage(const std::string& themaName) {
    Send(Click(Theme(themaName), "ZoomImage", "Zoom Image"));
}

void WebtrekkManager::TrackHolodeckThemaAppLink(const std::string& appLink, const std::string& themaName) {
    Send(Click(Theme(themaName), "AppLink_" + QuerySafe(appLink), "App Link " + appLink));
}

void WebtrekkManager::TrackPlakatWandAppLink(const std::string& appLink) {
    // The label begins with AppLink_= where a theme's link has AppLink_, so the two also differ by
    // label in Webtrekk's figures.
    Send(Click({{"Extras", "PlakatWand"}, {"Welt", "Plakatwand"}}, "AppLink_=" + QuerySafe(appLink),
               "In App Link " + appLink));
}

}  // namespace kiro
