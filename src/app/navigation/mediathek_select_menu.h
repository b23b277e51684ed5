#pragma once

#include "app/frame/default_menu.h"
#include "app/navigation/hand_offs.h"
#include "engine/animation/animator.h"

namespace kiro {

/// The watch-and-listen hub: a main panel, a panel to watch and one to listen, and the way into each media
/// section. Its start parameter says on which panel it opens, or which entry it runs unseen.
class MediathekSelectMenu : public DefaultMenu, public HubStart {
public:
    Ref<Animator> MainAnimator;
    Ref<Animator> sehenAnimator;
    Ref<Animator> hoerenAnimator;
    float sceneTransitionDelay = 0.5f;

    void ShowSehen() { ShowSubPanel(Page::SEHEN); }
    void ShowHoeren() { ShowSubPanel(Page::HOEHREN); }
    void BackFromSehen() { BackFromSubPanel(Page::SEHEN); }
    void BackFromHoeren() { BackFromSubPanel(Page::HOEHREN); }

    // To watch
    void StartAktuelleSeundung();
    void StartFilme();
    void StartZufallssendung();
    // To listen
    void StartAktuelleSeundungHoeren();
    void StartEinschlafPodcast();
    void StartKiroZoomPodcast();
    void StartRadio();
    // On the main panel
    void StartZeitreise();
    void Start360Kino();

private:
    /// A panel goes by the start parameter that opens the hub on it.
    using Page = StartParameter;
    using LoadOperation = void (*)();

    static void LoadAktuelleSendung() { Stage::Get().Load("AktuelleSendungScene"); }
    static void LoadAktuelleSendungHoeren() { Stage::Get().Load("AudioMediathek"); }
    static void LoadFilme() { Stage::Get().Load("Mediathek"); }
    static void LoadRadio() { Stage::Get().Load("AudioMediathek"); }
    static void LoadZeitreise() { Stage::Get().Load("KiroZeitmaschine"); }
    static void LoadZufallssendung() { Stage::Get().Load("Zufallssendung"); }
    static void Load360Kino() { Stage::Get().Load("KiroKinoGate"); }

    void StartScreen() override;

    void OpenOn(Page page);
    void ShowSubPanel(Page page);
    void BackFromSubPanel(Page page);
    void StartPodcast(AudioSection::Podcast podcast, std::string entryText);
    /// What every entry does. Kiro will stand at `returnX` when the child is back in the world.
    void Enter(Page page, std::string entryText, LoadOperation load, float returnX = 0);
    Animator& AnimatorOf(Page page) const;
};

}  // namespace kiro
