#pragma once

#include <string>

#include "analytics/analytics_service.h"

namespace kiro {

/// The analytics service of the whole run, with every event that has fixed texts.
class WebtrekkManager : public AnalyticsService {
public:
    /// The live service. One that this call has to create drops events until it has started, a frame later.
    static WebtrekkManager& Get();

    // The start of the app
    void TrackAppStart();
    void TrackAppStart_2_0_1();

    // Taps in the world
    void TrackZeppelin();
    void TrackHaltestelle();
    void TrackWindorgel();
    void TrackFisch();
    void TrackKuh();
    void TrackElefantAufBerg();
    void TrackKirche();
    void TrackStrandkorb();
    void TrackLeuchtturm();
    void TrackUhr();
    void TrackFledermaus();
    void TrackVoegel();
    void TrackAufzugSchalter();
    void TrackSchatzkiste();
    void TrackWegweiser();
    void TrackLampe();
    void TrackBallon();
    void Track360GradVideo();
    void TrackZeitmaschine();
    void TrackAktuelleSendungBilderrahmen();

    // The navigation panel
    void TrackNavigationOpen();
    void TrackNavigationOpenClick();
    void TrackNavigationAktuelles();
    void TrackNavigationAktuelleSendung();
    void TrackNavigationSpiele();
    void TrackNavigationSchreibDerKiro();
    void TrackNavigationZeitmaschine();
    void TrackNavigationFotoSpiel();
    void TrackNavigationMediathek();
    void TrackNavigationHolodeck();
    void TrackNavigationEinstellungen();
    void TrackNavigationImpressum();
    void TrackNavigationHilfe();
    void TrackNavigationBack();

    // Start pages
    void TrackWelt();
    void TrackKiroKino();
    void TrackAktuellesStartseite();
    void TrackFlugzeug();
    void TrackZaun();
    void TrackBaum();
    void TrackAktuelleSendungStartseite();
    void TrackSchreibDerKiroStartseite();
    void TrackFotospielStartseite();
    void TrackFotospielFotoAufnehmen();
    void TrackFotospielSchmuecken();
    void TrackMediathekStartseite();
    void TrackZufallssendungStartseite();
    void TrackZeitmaschineStartseite();
    void TrackAudioMediathekStartseite();
    void TrackKiroZoomStartseite();
    void TrackAktuelleSendungHoerenStartseite();
    void TrackEinschlafPodcastStartseite();
    void TrackAudiothekStartseite();
    void TrackSettingsStartseite();
    void TrackHolodeckStartseite();

    // Named pages and videos
    void Track360GradVideoName(const std::string& videoName);
    void TrackAktuellesVideo(const std::string& videoName);
    void TrackAktuelleSendungVideo(const std::string& titel);
    void TrackMediathekVideo(const std::string& videoName);
    void TrackZufallssendungVideo(const std::string& videoName);
    void TrackZeitmaschineVideo(const std::string& videoName);
    void TrackAudioMediathekVideo(const std::string& cg, const std::string& videoName);
    void TrackKiroPodcastVideo(const std::string& videoName);
    void TrackHolodeckThema(const std::string& themaName);
    void TrackHolodeckThemaVideo(const std::string& videoName, const std::string& themaName);
    void TrackPlakatWandVideo(const std::string& videoName);

    // Clicks within a section
    void TrackKiroKinoCardboardMode();
    void TrackKiroKinoGyroMode();
    void TrackMediathekFilterType(const std::string& type);
    void TrackMediathekLieblingsfilmeDirekt();
    void TrackMediathekFilterCategory(const std::string& category);
    void TrackMediathekFilterCharacter(const std::string& character);
    void TrackKiroPodcastLieblingsfilmeDirekt();
    void TrackAudioMediathekDownload(const std::string& videoName);
    void TrackKiroPodcastVideoDownload(const std::string& videoName);
    void TrackZufallssendungMixen();
    void TrackZufallssendungAbspielen();
    void TrackZufallssendungPause();
    void TrackZufallssendungWeiter();
    void TrackZeitmaschineHebelVor();
    void TrackZeitmaschineHebelZurück();
    void TrackZeitmaschineTagButton(const std::string& tagStr);
    void TrackZeitmaschineFullscreen();
    void TrackZeitmaschineCockpitscreen();
    void TrackSettingsActivateOnlyWLANVideos();
    void TrackSettingsDeactivateOnlyWLANVideos();
    void TrackSettingsResetLieblingsfilme();
    void TrackSettingsResetGeseheneFilme();
    void TrackSettingsResetLieblingshoerspiele();
    void TrackSettingsActivateExternMediaplayer();
    void TrackSettingsDeactivateExternMediaplayer();
    void TrackHolodeckThemaZoomImage(const std::string& themaName);
    void TrackHolodeckThemaAppLink(const std::string& appLink, const std::string& themaName);
    void TrackPlakatWandAppLink(const std::string& appLink);

    // Games
    void TrackRoehrenspielLevel();
    void TrackDizozodospielLevel();
    void TrackWakeboardspielTraining();
    void TrackWakeboardspielTrainingMultiplayer();
    void TrackWakeboardspielMonats();
    void TrackAsteroidenSpiel();
    void Track123Spiel();
    void TrackSpotTheDifferenceSpiel(const std::string& theme);

private:
    void OnAdded() override;

    static inline engine::Static<engine::Ref<WebtrekkManager>> instance;
};

}  // namespace kiro
