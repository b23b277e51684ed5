#pragma once

#include <array>

#include "app/frame/default_menu.h"
#include "app/navigation/main_menu.h"
#include "engine/ui/button.h"
#include "episodes/room/sendung_manager.h"
#include "world/character/kiro_input_controller.h"

namespace kiro::episodes {

/// The cinema room: it lowers and raises the screen, and plays the chosen episode in the chosen version.
class AktuelleSendungMenu : public DefaultMenu, public CinemaRoomStart {
public:
    static constexpr int SLOTS = 4;
    /// Seconds from Kiro's first step towards the cord until he sits in his chair.
    static constexpr float LOWERING_SECONDS = 4.3f;
    static constexpr float RAISING_SECONDS = 1;

    static void TriggerAktuelleSendung(bool trigger) { s_TriggerAktuelleSendung = trigger; }

    Ref<MainMenu> mainMenu;
    /// The newest episode first.
    std::array<Ref<SendungManager>, SLOTS> sendungManagers;
    std::array<Ref<Object>, SLOTS> thumbs;
    /// The poster; it can be pressed exactly while the screen is up.
    Ref<Button> AktuelleSendungBtn;
    Ref<Button> PlayBtn, BackBtn;
    /// All that answers to "Show" and "Hide".
    std::vector<Ref<Animator>> animators;
    Ref<world::KiroInputController> DefaultKiro;
    /// The Kiro who pulls the screen down and watches.
    Ref<Object> AktuelleSendungKiro;
    /// The sign-language switch and its two looks.
    Ref<CanvasGroup> SoundPanel;
    Ref<Object> extSoundOff, extSoundOn;

    void ShowAktuelleSendung();
    /// Raises the screen, or leaves the room when it is up.
    void MyBack();

    /// Changes between the current episode and the last, which `PlayVideo` plays.
    void SwitchSendung();
    void PlayVideo() { isAktuelleSendung ? PlayVideoAktuell() : PlayVideoLetzte(); }
    /// Chooses one of the four, which `PlayVideoSendungsIndex` plays.
    void SwitchSendung(int index);
    void PlayVideoSendungsIndex() { PlaySlot(sendungsIndex); }
    /// Switches sign language on or off.
    void SetAudio();

    void OpenKiroRadio();
    void OpenZufallssendung();
    void TrackBilderrahmenKlick();

private:
    void StartScreen() override;
    void OnBackKey() override { MyBack(); }

    void AnimateLeinwand();
    Routine LeinwandSequence();
    void RaiseScreen();
    void SwitchKiro(bool walking);
    void TriggerAll(const std::string& trigger);

    void Select(int index);
    void PlayVideoAktuell() { PlaySlot(0); }
    void PlayVideoLetzte() { PlaySlot(1); }
    void PlaySlot(int index);

    /// Sign language is on.
    bool ext = false;
    bool isAktuelleSendung = true;
    int sendungsIndex = 0;
    /// The screen is being lowered.
    bool isRunning = false;
    /// The lowering or the raising; each ends the other.
    RoutineHandle change;
};

}  // namespace kiro::episodes
