/*
 * Gives the app one method for each event it can report, so that callers name an event and never
 * its texts. A method with fixed texts passes a value of the private enum to Send, which has
 * Describe turn it into a Report and hands that to the Send of AnalyticsService. Methods that take
 * a name, a theme or a link are declared here and defined outside the class. The class adds no
 * data of its own, so it neither filters repeated events nor checks their order. A new fixed event
 * needs an enum value, a method that sends it, and an answer from Describe.
 */
#pragma once

#include <string>
#include <string_view>

#include "analytics/analytics_service.h"
#include "engine/scene/scene_singleton.h"

namespace kiro {

/// The analytics service of the whole run, with every event that has fixed texts.
class WebtrekkManager
    : public engine::SceneService<WebtrekkManager, AnalyticsService, engine::Kept::FOR_RUN> {
public:
    /// The live service is made by `Get` on first use, and kept across scenes. One that `Get` has to make
    /// drops events until it has started, a frame later.
    static constexpr std::string_view HOLDER = "WebtrekkManager";

    // The start of the app
    void TrackAppStart() {
        // One call makes two reports, the general one first and then the one for 2_0_1. A caller
        // that also calls the second method itself reports that one twice.
        Send(Fixed::AppStart);
        TrackAppStart_2_0_1();
    }
    // Sends its own report without the general one, for which TrackAppStart is needed.
    void TrackAppStart_2_0_1() { Send(Fixed::AppStart_2_0_1); }

    // Taps in the world
    void TrackZeppelin() { Send(Fixed::Zeppelin); }
    void TrackHaltestelle() { Send(Fixed::Haltestelle); }
    void TrackWindorgel() { Send(Fixed::Windorgel); }
    void TrackFisch() { Send(Fixed::Fisch); }
    void TrackKuh() { Send(Fixed::Kuh); }
    void TrackElefantAufBerg() { Send(Fixed::ElefantAufBerg); }
    void TrackKirche() { Send(Fixed::Kirche); }
    void TrackStrandkorb() { Send(Fixed::Strandkorb); }
    void TrackLeuchtturm() { Send(Fixed::Leuchtturm); }
    void TrackUhr() { Send(Fixed::Uhr); }
    void TrackFledermaus() { Send(Fixed::Fledermaus); }
    void TrackVoegel() { Send(Fixed::Voegel); }
    void TrackAufzugSchalter() { Send(Fixed::AufzugSchalter); }
    void TrackSchatzkiste() { Send(Fixed::Schatzkiste); }
    void TrackWegweiser() { Send(Fixed::Wegweiser); }
    void TrackLampe() { Send(Fixed::Lampe); }
    void TrackBallon() { Send(Fixed::Ballon); }
    // The enum value has another name than the method, as an identifier can't begin with a digit.
    // This is the tap in the world; Track360GradVideoName reports a particular video.
    void Track360GradVideo() { Send(Fixed::Hill360Video); }
    // Three events share this word: this tap, TrackNavigationZeitmaschine for the entry in the
    // panel, and TrackZeitmaschineStartseite for the page. None of them triggers another.
    void TrackZeitmaschine() { Send(Fixed::Zeitmaschine); }
    void TrackAktuelleSendungBilderrahmen() { Send(Fixed::AktuelleSendungBilderrahmen); }

    // The navigation panel
    void TrackNavigationOpen() { Send(Fixed::NavigationOpen); }
    // A separate event from TrackNavigationOpen; neither method calls the other, so a caller that
    // wants both has to make both calls.
    void TrackNavigationOpenClick() { Send(Fixed::NavigationOpenClick); }
    void TrackNavigationAktuelles() { Send(Fixed::NavigationAktuelles); }
    void TrackNavigationAktuelleSendung() { Send(Fixed::NavigationAktuelleSendung); }
    void TrackNavigationSpiele() { Send(Fixed::NavigationSpiele); }
    void TrackNavigationSchreibDerKiro() { Send(Fixed::NavigationSchreibDerKiro); }
    void TrackNavigationZeitmaschine() { Send(Fixed::NavigationZeitmaschine); }
    void TrackNavigationFotoSpiel() { Send(Fixed::NavigationFotoSpiel); }
    void TrackNavigationMediathek() { Send(Fixed::NavigationMediathek); }
    void TrackNavigationHolodeck() { Send(Fixed::NavigationHolodeck); }
    void TrackNavigationEinstellungen() { Send(Fixed::NavigationEinstellungen); }
    void TrackNavigationImpressum() { Send(Fixed::NavigationImpressum); }
    void TrackNavigationHilfe() { Send(Fixed::NavigationHilfe); }
    void TrackNavigationBack() { Send(Fixed::NavigationBack); }

    // Start pages
    void TrackWelt() { Send(Fixed::Welt); }
    void TrackKiroKino() { Send(Fixed::KiroKino); }
    void TrackAktuellesStartseite() { Send(Fixed::AktuellesStartseite); }
    void TrackFlugzeug() { Send(Fixed::Flugzeug); }
    void TrackZaun() { Send(Fixed::Zaun); }
    void TrackBaum() { Send(Fixed::Baum); }
    void TrackAktuelleSendungStartseite() { Send(Fixed::AktuelleSendungStartseite); }
    void TrackSchreibDerKiroStartseite() { Send(Fixed::SchreibDerKiroStartseite); }
    void TrackFotospielStartseite() { Send(Fixed::FotospielStartseite); }
    void TrackFotospielFotoAufnehmen() { Send(Fixed::FotospielFotoAufnehmen); }
    void TrackFotospielSchmuecken() { Send(Fixed::FotospielSchmuecken); }
    void TrackMediathekStartseite() { Send(Fixed::MediathekStartseite); }
    void TrackZufallssendungStartseite() { Send(Fixed::ZufallssendungStartseite); }
    void TrackZeitmaschineStartseite() { Send(Fixed::ZeitmaschineStartseite); }
    void TrackAudioMediathekStartseite() { Send(Fixed::AudioMediathekStartseite); }
    void TrackKiroZoomStartseite() { Send(Fixed::KiroZoomStartseite); }
    void TrackAktuelleSendungHoerenStartseite() { Send(Fixed::AktuelleSendungHoerenStartseite); }
    void TrackEinschlafPodcastStartseite() { Send(Fixed::EinschlafPodcastStartseite); }
    void TrackAudiothekStartseite() { Send(Fixed::AudiothekStartseite); }
    void TrackSettingsStartseite() { Send(Fixed::SettingsStartseite); }
    void TrackHolodeckStartseite() { Send(Fixed::HolodeckStartseite); }

    // Named pages and videos
    void Track360GradVideoName(const std::string& videoName);
    // Pass video and theme names as plain text. The definitions encode them where they go to the
    // pixel and give them to Piano as they are, so a name encoded beforehand would be encoded
    // twice in one and look garbled in the other.
    void TrackAktuellesVideo(const std::string& videoName);
    void TrackAktuelleSendungVideo(const std::string& titel);
    void TrackMediathekVideo(const std::string& videoName);
    void TrackZufallssendungVideo(const std::string& videoName);
    void TrackZeitmaschineVideo(const std::string& videoName);
    // The first string becomes the chapter above the audio, the second its name. Both have the
    // same type, so swapped arguments still compile.
    void TrackAudioMediathekVideo(const std::string& cg, const std::string& videoName);
    void TrackKiroPodcastVideo(const std::string& videoName);
    void TrackHolodeckThema(const std::string& themaName);
    // The video comes first and the theme second, although the theme stands above the video in the
    // Piano path. The compiler can't notice a swap.
    void TrackHolodeckThemaVideo(const std::string& videoName, const std::string& themaName);
    void TrackPlakatWandVideo(const std::string& videoName);

    // Clicks within a section
    void TrackKiroKinoCardboardMode() { Send(Fixed::KiroKinoCardboardMode); }
    void TrackKiroKinoGyroMode() { Send(Fixed::KiroKinoGyroMode); }
    // The text is known only at run time, so this can't be a value of the enum and does not go
    // through Describe.
    void TrackMediathekFilterType(const std::string& type);
    void TrackMediathekLieblingsfilmeDirekt() { Send(Fixed::MediathekLieblingsfilmeDirekt); }
    void TrackMediathekFilterCategory(const std::string& category);
    void TrackMediathekFilterCharacter(const std::string& character);
    void TrackKiroPodcastLieblingsfilmeDirekt() { Send(Fixed::KiroPodcastLieblingsfilmeDirekt); }
    void TrackAudioMediathekDownload(const std::string& videoName);
    void TrackKiroPodcastVideoDownload(const std::string& videoName);
    // The four events of this group are independent. Nothing here remembers whether something is
    // playing, so the caller has to choose between Pause and Weiter.
    void TrackZufallssendungMixen() { Send(Fixed::ZufallssendungMixen); }
    void TrackZufallssendungAbspielen() { Send(Fixed::ZufallssendungAbspielen); }
    void TrackZufallssendungPause() { Send(Fixed::ZufallssendungPause); }
    void TrackZufallssendungWeiter() { Send(Fixed::ZufallssendungWeiter); }
    void TrackZeitmaschineHebelVor() { Send(Fixed::ZeitmaschineHebelVor); }
    // The name holds an umlaut, as does its enum value. Files that call it must be read in the
    // same source encoding as this header, or the names no longer match.
    void TrackZeitmaschineHebelZurück() { Send(Fixed::ZeitmaschineHebelZurück); }
    void TrackZeitmaschineTagButton(const std::string& tagStr);
    void TrackZeitmaschineFullscreen() { Send(Fixed::ZeitmaschineFullscreen); }
    void TrackZeitmaschineCockpitscreen() { Send(Fixed::ZeitmaschineCockpitscreen); }
    // On and off are two events and not one with a flag, so the caller picks the method that fits
    // the change.
    void TrackSettingsActivateOnlyWLANVideos() { Send(Fixed::SettingsActivateOnlyWLANVideos); }
    void TrackSettingsDeactivateOnlyWLANVideos() { Send(Fixed::SettingsDeactivateOnlyWLANVideos); }
    void TrackSettingsResetLieblingsfilme() { Send(Fixed::SettingsResetLieblingsfilme); }
    void TrackSettingsResetGeseheneFilme() { Send(Fixed::SettingsResetGeseheneFilme); }
    void TrackSettingsResetLieblingshoerspiele() { Send(Fixed::SettingsResetLieblingshoerspiele); }
    void TrackSettingsActivateExternMediaplayer() { Send(Fixed::SettingsActivateExternMediaplayer); }
    void TrackSettingsDeactivateExternMediaplayer() { Send(Fixed::SettingsDeactivateExternMediaplayer); }
    void TrackHolodeckThemaZoomImage(const std::string& themaName);
    // The link comes first and the theme second, both as strings, so the order at the call
    // matters.
    void TrackHolodeckThemaAppLink(const std::string& appLink, const std::string& themaName);
    void TrackPlakatWandAppLink(const std::string& appLink);

    // Games
    void TrackRoehrenspielLevel() { Send(Fixed::RoehrenspielLevel); }
    void TrackDizozodospielLevel() { Send(Fixed::DizozodospielLevel); }
    void TrackWakeboardspielTraining() { Send(Fixed::WakeboardspielTraining); }
    void TrackWakeboardspielTrainingMultiplayer() { Send(Fixed::WakeboardspielTrainingMultiplayer); }
    void TrackWakeboardspielMonats() { Send(Fixed::WakeboardspielMonats); }
    void TrackAsteroidenSpiel() { Send(Fixed::AsteroidenSpiel); }
    // The digits move to the end in the enum value, Spiel123, because an identifier can't start
    // with one.
    void Track123Spiel() { Send(Fixed::Spiel123); }
    // Unlike the other games it carries a text from the caller, the theme, and so has no value in
    // the enum.
    void TrackSpotTheDifferenceSpiel(const std::string& theme);

private:
    /// The reports whose texts are all fixed.
    enum class Fixed {
        // The values are numbered by position, from 0 here to 82 for AppStart. Inserting one
        // shifts those behind it: a new first entry would move NavigationOpen from 20 to 21. Code
        // that relies on the numbers has to follow such a change; code that uses the names does
        // not.
        Zeppelin,
        Haltestelle,
        Windorgel,
        Fisch,
        Kuh,
        ElefantAufBerg,
        Kirche,
        Strandkorb,
        Leuchtturm,
        Uhr,
        Fledermaus,
        Voegel,
        AufzugSchalter,
        Schatzkiste,
        Wegweiser,
        Lampe,
        Ballon,
        Hill360Video,
        Zeitmaschine,
        AktuelleSendungBilderrahmen,
        NavigationOpen,
        NavigationOpenClick,
        NavigationAktuelles,
        NavigationAktuelleSendung,
        NavigationSpiele,
        NavigationSchreibDerKiro,
        NavigationZeitmaschine,
        NavigationFotoSpiel,
        NavigationMediathek,
        NavigationHolodeck,
        NavigationEinstellungen,
        NavigationImpressum,
        NavigationHilfe,
        NavigationBack,
        Welt,
        KiroKino,
        AktuellesStartseite,
        Flugzeug,
        Zaun,
        Baum,
        AktuelleSendungStartseite,
        SchreibDerKiroStartseite,
        FotospielStartseite,
        FotospielFotoAufnehmen,
        FotospielSchmuecken,
        MediathekStartseite,
        ZufallssendungStartseite,
        ZeitmaschineStartseite,
        AudioMediathekStartseite,
        KiroZoomStartseite,
        AktuelleSendungHoerenStartseite,
        EinschlafPodcastStartseite,
        AudiothekStartseite,
        SettingsStartseite,
        HolodeckStartseite,
        RoehrenspielLevel,
        DizozodospielLevel,
        WakeboardspielTraining,
        WakeboardspielTrainingMultiplayer,
        WakeboardspielMonats,
        AsteroidenSpiel,
        Spiel123,
        // From here on come the clicks within a section, starting at 62, although their methods
        // stand above those of the games. The order of the enum is not that of the methods.
        KiroKinoCardboardMode,
        KiroKinoGyroMode,
        MediathekLieblingsfilmeDirekt,
        KiroPodcastLieblingsfilmeDirekt,
        ZufallssendungMixen,
        ZufallssendungAbspielen,
        ZufallssendungPause,
        ZufallssendungWeiter,
        ZeitmaschineHebelVor,
        ZeitmaschineHebelZurück,
        ZeitmaschineFullscreen,
        ZeitmaschineCockpitscreen,
        SettingsActivateOnlyWLANVideos,
        SettingsDeactivateOnlyWLANVideos,
        SettingsResetLieblingsfilme,
        SettingsResetGeseheneFilme,
        SettingsResetLieblingshoerspiele,
        SettingsActivateExternMediaplayer,
        SettingsDeactivateExternMediaplayer,
        // The position says nothing about the order of sending: TrackAppStart sends the value
        // after this one first.
        AppStart_2_0_1,
        AppStart
    };
    // Being static, it has nothing but the value to go by, so a report can't depend on the state
    // of the service. It runs anew on every Send of a fixed event.
    static Report Describe(Fixed report);
    using AnalyticsService::Send;
    // Declaring a Send here hides those of the base class, which the using declaration above
    // brings back for unqualified calls. The qualified call goes straight to the base with the
    // finished report. Both stand in the private part, so outside code can't call Send on a
    // WebtrekkManager and has to use the named methods.
    void Send(Fixed report) { AnalyticsService::Send(Describe(report)); }

    // Private, yet still reached through the virtual call of the base. It runs the base's own step
    // first and then has the stage keep the owner across scenes.
    void OnAdded() override;
};

}  // namespace kiro
