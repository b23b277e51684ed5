/*
 * Reports taps on things in the world and on the entries of the navigation panel. Two shared
 * sections hold the pixel groups and Piano chapters that many events have in common, and
 * ReportClick combines a section with two names for the tap, the pixel's first and Piano's second.
 * Events that don't fit this pattern take the section apart and call SendPixel and SendPiano
 * directly. Some panel entries send Piano a page as well as the click.
 */
#include "analytics/webtrekk_manager.h"

namespace kiro {
namespace {

// The kind is left to the default of Section, whereas MENU names NAVIGATION. A change here reaches
// the gimmicks below, including those that read groups and chapters on their own.
const AnalyticsService::Section GIMMICKS{{"Gimmicks"}, {"Welt", "Gimmicks"}};
const AnalyticsService::Section MENU{
    {"Navigation"}, {"Navigation", "Startseite"}, AnalyticsService::NAVIGATION};

}  // namespace

// Taps in the world

void WebtrekkManager::TrackZeppelin() {
    ReportClick(GIMMICKS, "Zeppelin", "Zeppelin");
}

void WebtrekkManager::TrackHaltestelle() {
    ReportClick(GIMMICKS, "Haltestelle", "Haltestelle");
}

void WebtrekkManager::TrackWindorgel() {
    // The names need not match: the pixel knows this tap as "windrad", Piano as "Wind Orgel".
    ReportClick(GIMMICKS, "windrad", "Wind Orgel");
}

void WebtrekkManager::TrackFisch() {
    ReportClick(GIMMICKS, "Fische", "Fische");
}

void WebtrekkManager::TrackKuh() {
    ReportClick(GIMMICKS, "Kuehe", "Kühe");
}

void WebtrekkManager::TrackElefantAufBerg() {
    ReportClick(GIMMICKS, "ElefantAufBerg2", "Elefant auf Berg");
}

void WebtrekkManager::TrackKirche() {
    ReportClick(GIMMICKS, "Kirche", "Kirche");
}

void WebtrekkManager::TrackStrandkorb() {
    ReportClick(GIMMICKS, "Strandkorb", "Strandkorb");
}

void WebtrekkManager::TrackLeuchtturm() {
    ReportClick(GIMMICKS, "Leuchtturm", "Leuchtturm");
}

void WebtrekkManager::TrackUhr() {
    ReportClick(GIMMICKS, "Uhr", "Uhr");
}

// Uses the gimmicks' groups and chapters, but sends the two halves itself to give Piano the kind
// PAGE.
void WebtrekkManager::TrackFledermaus() {
    SendPixel(GIMMICKS.groups, "Fledermaus");
    SendPiano(PAGE, GIMMICKS.chapters, "Fledermaus");
}

void WebtrekkManager::TrackVoegel() {
    ReportClick(GIMMICKS, "Voegel", "Vögel im Baum");
}

void WebtrekkManager::TrackAufzugSchalter() {
    ReportClick(GIMMICKS, "AufzugSchalter", "Aufzug rufen");
}

void WebtrekkManager::TrackSchatzkiste() {
    ReportClick(GIMMICKS, "Schatzkiste", "Schatztruhe unter Wasser");
}

void WebtrekkManager::TrackWegweiser() {
    ReportClick(GIMMICKS, "Wegweiser", "Wegweiser");
}

void WebtrekkManager::TrackLampe() {
    ReportClick(GIMMICKS, "Lampe", "Lampe");
}

void WebtrekkManager::TrackBallon() {
    ReportClick(GIMMICKS, "Ballon", "Heissluftballon");
}

void WebtrekkManager::Track360GradVideo() {
    ReportClick(GIMMICKS, "360GradVideo", "360Kino auf Hügel");
}

void WebtrekkManager::TrackZeitmaschine() {
    SendPixel(GIMMICKS.groups, "Zeitmaschine");
    SendPiano(PAGE, GIMMICKS.chapters, "Zeitmaschine");
}

void WebtrekkManager::TrackAktuelleSendungBilderrahmen() {
    // A section made on the spot: the pixel's groups stay those of the gimmicks, while Piano files
    // the tap below "Zum Sehen".
    ReportClick({GIMMICKS.groups, {"Zum Sehen", "Aktuelle Sendung"}}, "bilderrahmen", "Bilderrahmen");
}

// The navigation panel

void WebtrekkManager::TrackNavigationOpen() {
    ReportPage({"Navigation", "Startseite"}, {"Navigation", "Startseite"});
}

// Names the same pixel groups as TrackNavigationOpen. What sets this event apart is its Piano
// half, a NAVIGATION event called "Start".
void WebtrekkManager::TrackNavigationOpenClick() {
    SendPixel({"Navigation", "Startseite"});
    SendPiano(NAVIGATION, {"Navigation"}, "Start");
}

void WebtrekkManager::TrackNavigationAktuelles() {
    ReportClick(MENU, "aktuelles", "Aktuelles");
}

void WebtrekkManager::TrackNavigationAktuelleSendung() {
    // The pixel's name is handed over with its blank already written as %20.
    ReportClick(MENU, "aktuelle%20sendung", "Aktuelle Sendung");
}

// One tap gives Piano two events: the click on the entry, then a page for the section it belongs
// to.
void WebtrekkManager::TrackNavigationSpiele() {
    ReportClick(MENU, "spiel", "Spiele");
    SendPiano(PAGE, {"Navigation", "Spiele", "Startseite"});
}

void WebtrekkManager::TrackNavigationSchreibDerKiro() {
    ReportClick(MENU, "kontakt", "Schreib der Kiro");
}

void WebtrekkManager::TrackNavigationZeitmaschine() {
    ReportClick(MENU, "zeitmaschine", "Zeitmaschine");
}

void WebtrekkManager::TrackNavigationFotoSpiel() {
    ReportClick(MENU, "fotoautomat", "Fotoautomat");
}

// Also sends a page after the click. The pixel's name is "trovellen", though Piano shows the long
// title in both events.
void WebtrekkManager::TrackNavigationMediathek() {
    ReportClick(MENU, "trovellen", "Kiro zum Sehen und Hören");
    SendPiano(PAGE, {"Navigation", "Kiro zum Sehen und Hören", "Startseite"});
}

void WebtrekkManager::TrackNavigationHolodeck() {
    ReportClick(MENU, "holodeck", "Themen");
}

// The pixel gets the entry as its second group and not as a click name, so ReportClick with MENU
// would not give the same report.
void WebtrekkManager::TrackNavigationEinstellungen() {
    SendPixel({"Navigation", "Einstellungen"});
    SendPiano(NAVIGATION, MENU.chapters, "Einstellungen");
    SendPiano(PAGE, {"Navigation", "Einstellungen"});
}

// The pixel says "Impressum" where both Piano events say "Info".
void WebtrekkManager::TrackNavigationImpressum() {
    SendPixel({"Navigation", "Impressum"});
    SendPiano(NAVIGATION, MENU.chapters, "Info");
    SendPiano(PAGE, {"Navigation", "Info"});
}

void WebtrekkManager::TrackNavigationHilfe() {
    SendPixel({"Navigation", "Hilfe"});
    SendPiano(NAVIGATION, MENU.chapters, "Hilfe");
    SendPiano(PAGE, {"Navigation", "Hilfe"});
}

// Both receivers get the bare "Navigation" level, one step shorter than the paths in MENU.
void WebtrekkManager::TrackNavigationBack() {
    SendPixel({"Navigation"}, "back");
    SendPiano(NAVIGATION, {"Navigation"}, "Zurück");
}

}  // namespace kiro
