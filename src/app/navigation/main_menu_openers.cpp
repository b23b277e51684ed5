/*
 * Turns panel entries, things in the world, signposts and content links into scene changes. The
 * usual path is to report the tap, store what the next scene needs in shared statics, then hide
 * the panel, fade and load. The public openers reach Open directly or through OpenGame, OpenNews,
 * OpenGamesHub or OpenBehindGate, and Open ends in Leave. The statics have to be set before the
 * scene loads, since the load itself is given just a name.
 */
#include <map>

#include "analytics/webtrekk_manager.h"
#include "app/navigation/main_menu.h"
#include "app/navigation/scene_names.h"
#include "app/services/tween.h"
#include "engine/net/network.h"

namespace kiro {
namespace {

using enum HubStart::StartParameter;
using enum NewsSource::DataType;

WebtrekkManager& Analytics() {
    return WebtrekkManager::Get();
}

void TrackWorldClick(const std::string& click) {
    Analytics().CompletePianoAnalyticsClickActionPixel("Welt", "Gimmick", "", click);
}

void TrackPanelEntry(const std::string& entry) {
    Analytics().CompletePianoAnalyticsNavigationPixel("Navigation", "Startseite", "", entry);
}

}  // namespace

// The fade and the load are both only started here: the fade begins now and the load follows after
// 0.5 s, so this returns while the old scene is still running.
void MainMenu::Leave(std::string scene) {
    preloader->FadeInBlende(Preloader::BLEND);
    StartRoutine(SceneAnimations::LoadSceneDelayed(std::move(scene), 0.5f));
}

// Leaves the stored return position as it is; the overload with returnX writes it first.
void MainMenu::Open(std::string scene) {
    HideNavigation();
    Leave(std::move(scene));
}

void MainMenu::Open(std::string scene, float returnX, Level level) {
    ReturnPosition::ReturnTo(returnX, level);
    Open(std::move(scene));
}

// A game opened straight from the world sets s_jumpToWorld, while OpenGamesHub clears it. Both
// have to write it, because the static outlives the scene and would otherwise keep the value of
// the previous way in.
void MainMenu::OpenGame(std::string scene, float returnX, Level level) {
    GameOrigin::s_jumpToWorld = true;
    Open(std::move(scene), returnX, level);
}

void MainMenu::OpenGamesHub() {
    GameOrigin::s_jumpToWorld = false;
    Open(scene_name::GAMES_HUB, return_x::GAMES, Level::UNDER_WATER);
}

// The billboards and the panel share one scene, so dataType has to tell them apart: OpenZaun
// stores ZAUN, OpenAktuelles stores AKTUELLES.
void MainMenu::OpenNews(NewsSource::DataType billboard, float returnX) {
    NewsSource::dataType = billboard;
    Open("AktuellesScene", returnX);
}

// The scene loaded is the gate, and the real target waits in SceneLink: for the settings,
// ParentalGate is loaded and SettingsScene is stored. The click is played here, so a button bound
// to one of these openers must not add its own.
void MainMenu::OpenBehindGate(std::string scene) {
    GateTarget::SceneLink = std::move(scene);
    PlayButtonSound();
    Open("ParentalGate");
}

// Travels by loading the world scene with the signpost's x as the return position, 85.5 for
// WegweiserHaltestelle. It calls Leave directly, so the navigation panel is not touched.
void MainMenu::FollowSignpost(float x) {
    Analytics().TrackWegweiser();
    ReturnPosition::ReturnTo(x);
    PlayButtonSound();
    Leave(scene_name::WORLD);
}

void MainMenu::OpenGames() {
    TrackPanelEntry("Spiele");
    OpenGamesHub();
}

void MainMenu::OpenPhotoGame() {
    // isNavVisible separates a tap in the open panel from other ways in, such as the "fotoapparat"
    // link; only the former is reported as navigation.
    if (isNavVisible) Analytics().TrackNavigationFotoSpiel();
    Open("PhotoGameScene", return_x::PHOTO_BOOTH);
}

void MainMenu::OpenMediathek() {
    if (isNavVisible) Analytics().TrackNavigationMediathek();
    Open(scene_name::MEDIA_HUB, return_x::FILMS);
}

void MainMenu::OpenThemen() {
    if (isNavVisible) Analytics().TrackNavigationHolodeck();
    Open("HolodeckScene", return_x::THEMES);
}

void MainMenu::OpenFilme() {
    if (isNavVisible) Analytics().TrackNavigationMediathek();
    HubStart::s_startParameter = WELT;
    Open("Mediathek", return_x::FILMS);
}

void MainMenu::OpenAudio() {
    if (isNavVisible) Analytics().TrackNavigationMediathek();
    HubStart::s_startParameter = WELT;
    // The section is chosen before the load because the media hub opens the same AudioMediathek
    // scene for its podcasts too.
    AudioSection::ChooseSection(AudioSection::Podcast::RADIO);
    Open("AudioMediathek", return_x::AUDIO);
}

void MainMenu::OpenAktuelles() {
    if (isNavVisible) Analytics().TrackNavigationAktuelles();
    OpenNews(AKTUELLES, return_x::VILLAGE);
}

void MainMenu::OpenAktuelleSendung() {
    if (isNavVisible) TrackPanelEntry("Zum Sehen und Hören");
    Open(scene_name::MEDIA_HUB, return_x::VILLAGE);
}

void MainMenu::OpenAktuelleSendungScene() {
    if (isNavVisible) Analytics().TrackNavigationAktuelleSendung();
    Open("AktuelleSendungScene", return_x::VILLAGE);
}

void MainMenu::OpenMailScene() {
    isNavVisible ? Analytics().TrackNavigationSchreibDerKiro() : TrackWorldClick("Klick auf Flaschenpost");
    Open("MailScene", return_x::MAIL);
}

void MainMenu::OpenZeitmaschine() {
    isNavVisible ? Analytics().TrackNavigationZeitmaschine() : TrackWorldClick("Klick auf Zeitmaschine");
    HubStart::s_startParameter = WELT;
    Open("KiroZeitmaschine", return_x::VILLAGE);
}

void MainMenu::OpenSettings() {
    if (isNavVisible) Analytics().TrackNavigationEinstellungen();
    TrackPanelEntry("Einstellungen");
    OpenBehindGate("SettingsScene");
}

void MainMenu::OpenInfos() {
    if (isNavVisible) Analytics().TrackNavigationImpressum();
    TrackPanelEntry("Infos");
    OpenBehindGate("InfoScene");
}

void MainMenu::OpenHelp() {
    if (isNavVisible) Analytics().TrackNavigationHilfe();
    TrackPanelEntry("Hilfe");
    PlayButtonSound();
    Open("HelpScene");
}

void MainMenu::OpenGamesFromWorld() {
    TrackWorldClick("Klick auf Schatztruhe");
    OpenGamesHub();
}

void MainMenu::OpenZaun() {
    TrackWorldClick("Klick auf Zaun Plakat");
    PlayButtonSound();
    OpenNews(ZAUN, return_x::FENCE_POSTER);
}

void MainMenu::OpenBaum() {
    TrackWorldClick("Klick auf Baum Plakat");
    PlayButtonSound();
    OpenNews(BAUM, return_x::TREE_POSTER);
}

void MainMenu::OpenFlugzeug() {
    TrackWorldClick("Klick auf Flugzeug Banner");
    PlayButtonSound();
    OpenNews(FLUGZEUG, return_x::AEROPLANE);
}

void MainMenu::OpenHolodeck() {
    TrackWorldClick("Klick auf Holodeck Kiste");
    PlayButtonSound();
    Open("HolodeckScene", return_x::THEMES);
}

void MainMenu::OpenPipegame() {
    TrackWorldClick("Klick auf Röhre");
    OpenGame(scene_name::PIPE_GAME, return_x::PIPE, Level::UNDER_GROUND);
}

void MainMenu::Open123Game() {
    TrackWorldClick("Klick auf 123 Schilder");
    OpenGame(scene_name::PICTURE_RACE, return_x::NUMBER_SIGNS);
}

void MainMenu::OpenDizozodoGame() {
    TrackWorldClick("Klick auf Dizozodo");
    OpenGame("DizoZodoSplashScreen", return_x::ROBOT);
}

void MainMenu::OpenSensoGame() {
    TrackWorldClick("Klick auf Asteroid");
    OpenGame(scene_name::ASTEROIDS, return_x::ASTEROID);
}

void MainMenu::OpenWakeboardgame() {
    OpenGame(scene_name::WAKEBOARD, return_x::GAMES, Level::UNDER_WATER);
}

void MainMenu::OpenSpotTheDifferenceGame() {
    OpenGame(scene_name::DIFFERENCES, return_x::GAMES, Level::UNDER_WATER);
}

void MainMenu::OpenWeltall() {
    Open("WeltallScene", 0);
}

void MainMenu::Open360Video() {
    HubStart::s_startParameter = WELT;
    PlayButtonSound();
    // The click has been heard by now; on any other connection, mobile data included, the tap ends
    // here and the panel and the scene stay as they are.
    if (Network::Get().Reach() != Reachability::WIFI) return;
    GateTarget::SceneLink = "360VideoSelectScene";
    Open("KiroKinoGate", return_x::VILLAGE);
}

void MainMenu::OpenInAppLink(const std::string& link) {
    // The keys view string literals, which live as long as the program, so the static map never
    // holds a dangling view. It is built once, on the first call.
    static const std::map<std::string_view, void (MainMenu::*)()> OPENERS{
        {"roehrenspiel", &MainMenu::OpenPipegame},
        {"wakeboardspiel", &MainMenu::OpenWakeboardgame},
        {"fehlersuchespiel", &MainMenu::OpenSpotTheDifferenceGame},
        {"roboterspiel", &MainMenu::OpenDizozodoGame},
        {"123spiel", &MainMenu::Open123Game},
        {"asteroidenspiel", &MainMenu::OpenSensoGame},
        {"aktuelles", &MainMenu::OpenAktuelles},
        {"fotoapparat", &MainMenu::OpenPhotoGame},
        {"schreibderkiro", &MainMenu::OpenMailScene},
        {"themen", &MainMenu::OpenThemen},
    };
    // These entries belong to the media hub, so the keyword becomes a start parameter. With
    // "trovellen", RUN_MEDIATHEK is stored, OpenMediathek loads the hub, and its StartScreen calls
    // StartFilme, which goes on to the Mediathek scene.
    static const std::map<std::string_view, HubStart::StartParameter> THROUGH_HUB{
        {"aktuellesendung", RUN_AKTUELLE_SENDUNG},
        {"trovellen", RUN_MEDIATHEK},
        {"sendungsmixer", RUN_ZUFALLSSENDUNG},
        {"aktuellesendunghoeren", RUN_AKTUELLE_SENDUNG_HOEREN},
        {"hoergeschichten", RUN_RADIO},
        {"einschlafpodcast", RUN_EINSCHLAFPODCAST},
        {"kirozoom", RUN_KIROZOOM},
    };

    Analytics().TrackPlakatWandAppLink(link);
    if (OPENERS.contains(link)) {
        std::invoke(OPENERS.at(link), this);
    } else if (THROUGH_HUB.contains(link)) {
        HubStart::s_startParameter = THROUGH_HUB.at(link);
        OpenMediathek();
    }
}

}  // namespace kiro
