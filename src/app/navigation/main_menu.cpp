/*
 * Switches the navigation panel, the sound and the exit dialog on and off. OnStart looks up the
 * preloader that the scene changes fade with, so it has to run before any of them. Showing and
 * hiding the panel both go through MovePanel, which drives one alpha fade and two animators
 * together, while isNavVisible follows ToggleShowNavigation alone. The mute state is kept in no
 * field: it is read back from the listener volume each time.
 */
#include "app/navigation/main_menu.h"

#include "analytics/webtrekk_manager.h"
#include "app/frame/menu_sound_manager.h"
#include "app/services/tween.h"
#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"

namespace kiro {
namespace {

// Any volume other than exactly 1 counts as muted, so from 0.5 ToggleAudio goes up to 1, not down
// to 0.
bool IsMuted() {
    return Audio::Get().listenerVolume != 1;
}

}  // namespace

void MainMenu::OnStart() {
    preloader = Preloader::Find();
    Device::Get().targetFrameRate = 60;
    Log("Graphics: {}", Screen::Get().GraphicsInterface());
    WebtrekkManager::Get().TrackWelt();
    ShowMuteState();
}

void MainMenu::OnFrame() {
    if (asksToExit && Input::Get().BackPressed()) ToggleExitDialog();
}

void MainMenu::ToggleShowNavigation() {
    isNavVisible = !isNavVisible;
    MovePanel(isNavVisible, isNavVisible ? 0 : 1);
    if (isNavVisible) {
        WebtrekkManager::Get().TrackNavigationOpen();
        WebtrekkManager::Get().TrackNavigationOpenClick();
    } else {
        TrackBackButton();
    }
    CloseImage->SetEnabled(isNavVisible);
    BurgerImage->SetEnabled(!isNavVisible);
}

void MainMenu::HideNavigation() {
    // Starting at the current alpha keeps a closed panel unseen: it fades from 0 to 0, where a
    // fixed 1 would flash it up.
    MovePanel(false, NavigationPanel->alpha);
}

void MainMenu::MovePanel(bool show, float fromAlpha) {
    StartRoutine(CanvasGroupAnimations::Fade(NavigationPanel, fromAlpha, show ? 1 : 0, 0.25f));
    NavigationPanel->SetTouchable(show);
    panelAnimator->SetTrigger(show ? "Show" : "Hide");
    panelAnimatorFade->SetTrigger(show ? "FadeIn" : "FadeOut");
}

void MainMenu::TrackBackButton() {
    WebtrekkManager::Get().TrackNavigationBack();
    WebtrekkManager::Get().TrackWelt();
}

void MainMenu::ToggleAudio() {
    // One of the two clicks is heard, whichever way it switches.
    PlayButtonSound();
    Audio::Get().listenerVolume = IsMuted() ? 1 : 0;
    ShowMuteState();
    WebtrekkManager::Get().CompletePianoAnalyticsClickActionPixel("Navigation", "", "",
                                                                  IsMuted() ? "Sound aus" : "Sound an");
    PlayButtonSound();
}

void MainMenu::ShowMuteState() {
    MachSoundAn->SetActive(IsMuted());
    MachSoundAus->SetActive(!IsMuted());
}

void MainMenu::PlayButtonSound() {
    MenuSoundManager::PlayButtonPressed();
}

void MainMenu::ToggleExitDialog() {
    const bool show = ExitDialog->alpha == 0;
    StartRoutine(CanvasGroupAnimations::Fade(ExitDialog, show ? 0 : 1, show ? 1 : 0, 0.2f));
    ExitDialog->SetTouchable(show);
}

// The name is taken by value because the coroutine reads it after the wait, when a caller's string
// may be gone.
Routine MainMenu::LoadSceneDelayed(std::string sceneName, float delay) {
    preloader->FadeInBlende(delay);
    co_await Seconds{delay};
    LoadScene(sceneName);
}

}  // namespace kiro
