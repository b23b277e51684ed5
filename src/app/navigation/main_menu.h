#pragma once

#include "app/frame/preloader.h"
#include "app/navigation/hand_offs.h"
#include "engine/animation/animator.h"

namespace kiro {

/// The world's navigation: the panel behind the burger button, every way into a section, the signposts, mute,
/// and the exit dialog on the back key.
class MainMenu : public Component {
public:
    Ref<CanvasGroup> ExitDialog;
    Ref<CanvasGroup> NavigationPanel;
    Ref<Animator> panelAnimator;
    Ref<Animator> panelAnimatorFade;
    Ref<Graphic> CloseImage;
    Ref<Graphic> BurgerImage;
    Ref<Object> MachSoundAn;
    Ref<Object> MachSoundAus;
    /// Off in a scene whose own screen answers the back key.
    bool asksToExit = true;

    void ToggleShowNavigation();
    void HideNavigation();
    void TrackBackButton();
    void ToggleAudio();
    void PlayButtonSound();
    void ToggleExitDialog();
    void ExitApplication() { Stage::Get().Quit(); }
    void LoadScene(const std::string& sceneName) { Stage::Get().Load(sceneName); }
    Routine LoadSceneDelayed(std::string sceneName, float delay);

    /// Opens what a keyword of downloaded content points to; an unknown one is only reported.
    void OpenInAppLink(const std::string& link);

    // From the panel
    void OpenGames();
    void OpenPhotoGame();
    void OpenMediathek();
    void OpenThemen();
    void OpenFilme();
    void OpenAudio();
    void OpenAktuelles();
    void OpenAktuelleSendung();
    void OpenAktuelleSendungScene();
    void OpenMailScene();
    void OpenZeitmaschine();
    void OpenSettings();
    void OpenInfos();
    void OpenHelp();

    // From things in the world, and links
    void OpenGamesFromWorld();
    void OpenZaun();
    void OpenBaum();
    void OpenFlugzeug();
    void OpenHolodeck();
    void OpenPipegame();
    void Open123Game();
    void OpenDizozodoGame();
    void OpenSensoGame();
    void OpenWakeboardgame();
    void OpenSpotTheDifferenceGame();
    void OpenWeltall();
    void Open360Video();

    // The signposts
    void WegweiserHuette() { FollowSignpost(14); }
    void WegweiserHaltestelle() { FollowSignpost(85.5f); }
    void WegweiserLeuchtturm() { FollowSignpost(181); }
    void WegweiserStrand() { FollowSignpost(165); }

private:
    using Level = ReturnPosition::Level;

    void OnStart() override;
    void OnFrame() override;
    void MovePanel(bool show, float fromAlpha);
    void ShowMuteState();

    /// Kiro comes back to where he stands.
    void Open(std::string scene);
    void Open(std::string scene, float returnX, Level level = Level::SURFACE);
    void OpenGame(std::string scene, float returnX, Level level = Level::SURFACE);
    void OpenGamesHub();
    void OpenNews(NewsSource::DataType billboard, float returnX);
    void OpenBehindGate(std::string scene);
    void FollowSignpost(float x);
    void Leave(std::string scene);

    Ref<Preloader> preloader;
    bool isNavVisible = false;
};

}  // namespace kiro
