/*
 * Looks up a keyword in a fixed table and returns its label or its scene as a new string. An
 * unknown keyword is no error: it yields the default label and an empty scene name.
 */
#include "app/navigation/holodeck_utils.h"

#include <algorithm>

#include "app/navigation/scene_names.h"

namespace kiro {
namespace {

// The defaults serve both an entry that omits a field and a keyword that is not in the table. So
// `themen` has its own label but an empty scene, while `radio` has a scene and the default label.
struct AppLink {
    std::string_view keyword;
    std::string_view label = "InApp-Link nicht verfügbar";
    std::string_view scene;
};

constexpr AppLink LINKS[]{
    {"roehrenspiel", "Röhrenspiel", scene_name::PIPE_GAME},
    {"wakeboardspiel", "Wakeboardspiel", scene_name::WAKEBOARD},
    {"fehlersuchespiel", "Fehlersuchespiel"},
    {"roboterspiel", "Roboterspiel"},
    {"123spiel", "123-Spiel", scene_name::PICTURE_RACE},
    {"asteroidenspiel", "Asteroidenspiel", scene_name::ASTEROIDS},
    {"kirozeitreise", "KiroZeitreise"},
    {"kiro360kino", "360 Grad Kino"},
    {"aktuellesendung", "Aktuelle Sendung", "AktuelleSendungScene"},
    {"trovellen", "Trovellen"},
    {"sendungsmixer", "Sendungsmixer"},
    {"aktuellesendunghoeren", "Aktuelle Sendung zum Hören"},
    {"hoergeschichten", "Hörgeschichten"},
    {"einschlafpodcast", "Kiros Einschlafpodcast"},
    {"kirozoom", "KiroZoom"},
    {"aktuelles", "Aktuelles", "AktuellesScene"},
    {"fotoapparat", "Fotoautomat", "PhotoGameScene"},
    {"schreibderkiro", "Schreib der Kiro", "MailScene"},
    {"themen", "Themen"},
    {.keyword = "filme", .scene = "Mediathek"},
    {.keyword = "radio", .scene = "AudioMediathek"},
    {.keyword = "kiroradio", .scene = "AudioMediathek"},
};

AppLink Find(std::string_view keyword) {
    // Compares whole keywords, case included, and takes the first match: `radio` does not find
    // `kiroradio`.
    const AppLink* found = std::ranges::find(LINKS, keyword, &AppLink::keyword);
    // Without a match the search returns the end of the table, which must not be dereferenced, so
    // a default entry stands in.
    return found == std::end(LINKS) ? AppLink{} : *found;
}

}  // namespace

std::string HolodeckUtils::TextForAppLink(std::string_view appLink) {
    return std::string{Find(appLink).label};
}

std::string HolodeckUtils::SceneNameForAppLink(std::string_view appLink) {
    return std::string{Find(appLink).scene};
}

}  // namespace kiro
