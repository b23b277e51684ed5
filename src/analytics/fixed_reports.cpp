/*
 * Maps each fixed report to the requests that tell of it, as data only: Describe sends nothing,
 * and its result has the form that AnalyticsService::Send takes. Page and Click give one pixel and
 * one Piano event; cases that need another mix list their requests themselves, in sending order.
 * Pixel texts go into the address as they stand, so they are written in ASCII with blanks as %20,
 * while Piano texts are plain, umlauts and all, and are encoded on sending. The two services often
 * know one thing by different words, so neither text can be derived from the other.
 */
#include "analytics/sections.h"
#include "analytics/webtrekk_manager.h"

namespace kiro {

using namespace sections;

// The reports whose texts are all fixed, one to an operation.
AnalyticsService::Report WebtrekkManager::Describe(Fixed report) {
    // There is no default label, so a compiler that checks switches over enums, such as g++ with
    // -Wswitch, can name an enumerator that has no case.
    switch (report) {
        // A click on a gimmick gives a pixel with cg5=Gimmicks and ct=Zeppelin, and a click.action
        // event with the chapters Welt, Gimmicks and an empty third.
        case Fixed::Zeppelin: return Click(GIMMICKS, "Zeppelin", "Zeppelin");
        case Fixed::Haltestelle: return Click(GIMMICKS, "Haltestelle", "Haltestelle");
        // The services get different words here, windrad and Wind Orgel. Making them alike would
        // change the label under which one of them counts this click.
        case Fixed::Windorgel: return Click(GIMMICKS, "windrad", "Wind Orgel");
        case Fixed::Fisch: return Click(GIMMICKS, "Fische", "Fische");
        case Fixed::Kuh: return Click(GIMMICKS, "Kuehe", "Kühe");
        case Fixed::ElefantAufBerg: return Click(GIMMICKS, "ElefantAufBerg2", "Elefant auf Berg");
        case Fixed::Kirche: return Click(GIMMICKS, "Kirche", "Kirche");
        case Fixed::Strandkorb: return Click(GIMMICKS, "Strandkorb", "Strandkorb");
        case Fixed::Leuchtturm: return Click(GIMMICKS, "Leuchtturm", "Leuchtturm");
        case Fixed::Uhr: return Click(GIMMICKS, "Uhr", "Uhr");
        // Piano gets a page view here, not a click. EncodedEvent leaves the click out of page
        // events, so the name Fledermaus reaches only the pixel and the log.
        case Fixed::Fledermaus:
            return {Pixel{GIMMICKS.groups, "Fledermaus"}, Piano{PAGE, GIMMICKS.chapters, "Fledermaus"}};
        case Fixed::Voegel: return Click(GIMMICKS, "Voegel", "Vögel im Baum");
        case Fixed::AufzugSchalter: return Click(GIMMICKS, "AufzugSchalter", "Aufzug rufen");
        case Fixed::Schatzkiste: return Click(GIMMICKS, "Schatzkiste", "Schatztruhe unter Wasser");
        case Fixed::Wegweiser: return Click(GIMMICKS, "Wegweiser", "Wegweiser");
        case Fixed::Lampe: return Click(GIMMICKS, "Lampe", "Lampe");
        case Fixed::Ballon: return Click(GIMMICKS, "Ballon", "Heissluftballon");
        case Fixed::Hill360Video: return Click(GIMMICKS, "360GradVideo", "360Kino auf Hügel");
        // Built like Fledermaus: for Piano it is one more view of Welt, Gimmicks, with no word of
        // the time machine.
        case Fixed::Zeitmaschine:
            return {Pixel{GIMMICKS.groups, "Zeitmaschine"}, Piano{PAGE, GIMMICKS.chapters, "Zeitmaschine"}};
        // A gimmick for Webtrekk, but part of Aktuelle Sendung for Piano, hence a section made on
        // the spot. It names no click event and so gets the default, click.action.
        case Fixed::AktuelleSendungBilderrahmen:
            return Click({GIMMICKS.groups, {"Zum Sehen", "Aktuelle Sendung"}}, "bilderrahmen",
                         "Bilderrahmen");
        case Fixed::NavigationOpen: return Page({"Navigation", "Startseite"}, {"Navigation", "Startseite"});
        // This pixel equals the one of NavigationOpen, since it carries no click. Only Piano can
        // tell the two apart, by the event click.navigation and the click Start.
        case Fixed::NavigationOpenClick:
            return {Pixel{{"Navigation", "Startseite"}, {}}, Piano{NAVIGATION, {"Navigation"}, "Start"}};
        // MENU brings its own event name, so clicks made with it go out as click.navigation.
        case Fixed::NavigationAktuelles: return Click(MENU, "aktuelles", "Aktuelles");
        case Fixed::NavigationAktuelleSendung: return Click(MENU, "aktuelle%20sendung", "Aktuelle Sendung");
        // One pixel but two Piano events: first the click in the menu, then the view of the page
        // behind it. The page needs chapters of its own, because MENU's name the menu itself.
        case Fixed::NavigationSpiele:
            return {Pixel{MENU.groups, "spiel"}, Piano{NAVIGATION, MENU.chapters, "Spiele"},
                    Piano{PAGE, {"Navigation", "Spiele", "Startseite"}, {}}};
        case Fixed::NavigationSchreibDerKiro: return Click(MENU, "kontakt", "Schreib der Kiro");
        case Fixed::NavigationZeitmaschine: return Click(MENU, "zeitmaschine", "Zeitmaschine");
        case Fixed::NavigationFotoSpiel: return Click(MENU, "fotoautomat", "Fotoautomat");
        // Same three requests as for Spiele. Piano's click text returns as the page's second
        // chapter, so the two are to be changed together.
        case Fixed::NavigationMediathek:
            return {Pixel{MENU.groups, "trovellen"},
                    Piano{NAVIGATION, MENU.chapters, "Kiro zum Sehen und Hören"},
                    Piano{PAGE, {"Navigation", "Kiro zum Sehen und Hören", "Startseite"}, {}}};
        case Fixed::NavigationHolodeck: return Click(MENU, "holodeck", "Themen");
        // Here the pixel is a page view with its own groups and no ct, while Piano still gets a
        // click and a page. Impressum and Hilfe are built the same way.
        case Fixed::NavigationEinstellungen:
            return {Pixel{{"Navigation", "Einstellungen"}, {}},
                    Piano{NAVIGATION, MENU.chapters, "Einstellungen"},
                    Piano{PAGE, {"Navigation", "Einstellungen"}, {}}};
        case Fixed::NavigationImpressum:
            return {Pixel{{"Navigation", "Impressum"}, {}}, Piano{NAVIGATION, MENU.chapters, "Info"},
                    Piano{PAGE, {"Navigation", "Info"}, {}}};
        case Fixed::NavigationHilfe:
            return {Pixel{{"Navigation", "Hilfe"}, {}}, Piano{NAVIGATION, MENU.chapters, "Hilfe"},
                    Piano{PAGE, {"Navigation", "Hilfe"}, {}}};
        // A single group fills cg5 alone, and the page name ends in KiroApp_Navigation. Piano's
        // second and third chapters are empty.
        case Fixed::NavigationBack:
            return {Pixel{{"Navigation"}, "back"}, Piano{NAVIGATION, {"Navigation"}, "Zurück"}};
        case Fixed::Welt: return Page({"Welt"}, {"Welt"});
        // Groups and chapters need not agree in number: this page has one group but two chapters,
        // the same as in CINEMA, so the page and the clicks in it are counted in one place.
        case Fixed::KiroKino: return Page({"KiroKino"}, {"Zum Sehen", "Kiro Kino"});
        case Fixed::AktuellesStartseite:
            return Page({"Aktuelles", "Startseite"}, {"Aktuelles", "Startseite"});
        case Fixed::Flugzeug: return Page({"Extras", "Flugzeugbanner"}, {"Extras", "Flugzeugbanner"});
        case Fixed::Zaun: return Page({"Extras", "Zaunplakat"}, {"Extras", "Zaunplakat"});
        case Fixed::Baum: return Page({"Extras", "Baumplakat"}, {"Extras", "Baumplakat"});
        // The encoded blank appears wherever the group is used:
        // KiroApp_Aktuelle%20Sendung_Startseite in the page name and cg5=Aktuelle%20Sendung.
        case Fixed::AktuelleSendungStartseite:
            return Page({"Aktuelle%20Sendung", "Startseite"},
                        {"Zum Sehen", "Aktuelle Sendung", "Startseite"});
        case Fixed::SchreibDerKiroStartseite:
            return Page({"Kontakt", "Startseite"}, {"Kontakt", "Startseite"});
        case Fixed::FotospielStartseite:
            return Page({"Fotoautomat", "Startseite"}, {"Fotoautomat", "Startseite"});
        case Fixed::FotospielFotoAufnehmen:
            return Page({"Fotoautomat", "Foto%20aufnehmen"}, {"Fotoautomat", "Foto aufnehmen"});
        // The pixel spells ü as ue, because SendPixel and the steps after it encode nothing but
        // blanks.
        case Fixed::FotospielSchmuecken:
            return Page({"Fotoautomat", "Foto%20schmuecken"}, {"Fotoautomat", "Foto schmücken"});
        case Fixed::MediathekStartseite:
            return Page({"Trovellen", "Startseite"}, {"Zum Sehen", "Trovellen", "Startseite"});
        // Groups and chapters equal those of RANDOM_EPISODE, which ties this page to the
        // Zufallssendung clicks below.
        case Fixed::ZufallssendungStartseite:
            return Page({"Zufallssendung", "Startseite"}, {"Zum Sehen", "Zufallssendung"});
        case Fixed::ZeitmaschineStartseite:
            return Page({"Zeitmaschine", "Startseite"}, {"Zeitmaschine", "Startseite"});
        case Fixed::AudioMediathekStartseite:
            return Page({"Hoerspiele", "Startseite"}, {"Zum Hören", "Hoerspiele", "Startseite"});
        case Fixed::KiroZoomStartseite: return Page({"KiroZoom", "Startseite"}, {"Zum Hören", "KiroZoom"});
        case Fixed::AktuelleSendungHoerenStartseite:
            return Page({"AktuelleSendungHoeren", "Startseite"},
                        {"Zum Hören", "AktuelleSendung", "Startseite"});
        case Fixed::EinschlafPodcastStartseite:
            return Page({"EinschlafPodcast", "Startseite"}, {"Zum Hören", "EinschlafPodcast", "Startseite"});
        case Fixed::AudiothekStartseite:
            return Page({"Audiothek", "Startseite"}, {"Zum Hören", "Hörgeschichten", "Startseite"});
        case Fixed::SettingsStartseite: return Page({"Settings"}, {"Settings", "Startseite"});
        case Fixed::HolodeckStartseite: return Page({"Holodeck", "Startseite"}, {"Holodeck", "Startseite"});
        // The empty third group is sent too: the page name ends in Spiele_Roehrenspiel_ with its
        // underscore, and the address gains an empty cg7. Dropping it would change the page's name
        // at Webtrekk. The other game pages below do the same.
        case Fixed::RoehrenspielLevel: return Page({"Spiele", "Roehrenspiel", ""}, {"Spiele", "Röhrenspiel"});
        case Fixed::DizozodospielLevel:
            return Page({"Spiele", "Dizozodospiel", ""}, {"Spiele", "Dizozodospiel"});
        case Fixed::WakeboardspielTraining:
            return Page({"Spiele", "WakeboardspielTraining", ""}, {"Spiele", "WakeboardspielTraining"});
        case Fixed::WakeboardspielTrainingMultiplayer:
            return Page({"Spiele", "WakeboardspielTrainingMultiplayer", ""},
                        {"Spiele", "WakeboardspielTrainingMultiplayer"});
        case Fixed::WakeboardspielMonats:
            return Page({"Spiele", "WakeboardspielMonat", ""},
                        {"Spiele", "Wakeboardspiel Strecke des Monats"});
        case Fixed::AsteroidenSpiel:
            return Page({"Spiele", "AsteroidenSpiel", ""}, {"Spiele", "Asteroidenspiel"});
        case Fixed::Spiel123: return Page({"Spiele", "123Spiel", ""}, {"Spiele", "123Spiel"});
        case Fixed::KiroKinoCardboardMode: return Click(CINEMA, "CardboardMode", "Cardboard Mode");
        case Fixed::KiroKinoGyroMode: return Click(CINEMA, "GyroMode", "Gyro Mode");
        case Fixed::MediathekLieblingsfilmeDirekt:
            return Click(FILMS, "FilterLieblingsfilmeDirekt", "Lieblingsfilme");
        // Only Webtrekk hears of this one, whereas the same filter in the film library above goes
        // to both services.
        case Fixed::KiroPodcastLieblingsfilmeDirekt:
            return {Pixel{{"KiroPodcast", "Startseite"}, "FilterLieblingsfilmeDirekt"}};
        case Fixed::ZufallssendungMixen: return Click(RANDOM_EPISODE, "Mixen", "Neu Mixen");
        case Fixed::ZufallssendungAbspielen:
            return Click(RANDOM_EPISODE, "Abspielen", "Zufallssendung Abspielen");
        case Fixed::ZufallssendungPause: return Click(RANDOM_EPISODE, "Pause", "Zufallssendung Pausieren");
        case Fixed::ZufallssendungWeiter:
            return Click(RANDOM_EPISODE, "Weiter", "Zufallssendung Weiterspielen");
        case Fixed::ZeitmaschineHebelVor: return Click(TIME_MACHINE, "HebelVor", "Hebel Vor");
        case Fixed::ZeitmaschineHebelZurück: return Click(TIME_MACHINE, "HebelZurueck", "Hebel Zurück");
        case Fixed::ZeitmaschineFullscreen: return Click(TIME_MACHINE, "Fullscreen", "Vollbild Modus");
        case Fixed::ZeitmaschineCockpitscreen: return Click(TIME_MACHINE, "Cockpitscreen", "Cockpit Modus");
        // A click carries nothing but its label, so switching on and switching off need a label
        // each.
        case Fixed::SettingsActivateOnlyWLANVideos: return Click(SETTINGS, "wlanVideosOn", "WLan Schutz AN");
        case Fixed::SettingsDeactivateOnlyWLANVideos:
            return Click(SETTINGS, "wlanVideosOff", "WLan Schutz AUS");
        case Fixed::SettingsResetLieblingsfilme:
            return Click(SETTINGS, "resetLieblingsfilme", "Lieblingsfilme Reset");
        case Fixed::SettingsResetGeseheneFilme:
            return Click(SETTINGS, "resetGeseheneFilme", "Gesehene Filme Reset");
        case Fixed::SettingsResetLieblingshoerspiele:
            return Click(SETTINGS, "resetLieblingshoerspiele", "Lieblingshörspiele Reset");
        case Fixed::SettingsActivateExternMediaplayer:
            return Click(SETTINGS, "externMediaplayerOn", "Externer Mediaplayer AN");
        case Fixed::SettingsDeactivateExternMediaplayer:
            return Click(SETTINGS, "externMediaplayerOff", "Externer Mediaplayer AUS");
        // Goes to both services as a page view, while AppStart below is a single pixel with
        // nothing for Piano.
        case Fixed::AppStart_2_0_1: return Page({"Appstart201"}, {"AppStart"});
        case Fixed::AppStart: return {Pixel{{"Appstart"}, {}}};
    }
    // Reached only by a value without a case above. Send does nothing with the empty report.
    return {};
}

}  // namespace kiro
