/*
 * Starting the screen triggers the reset notice while a stored flag is still 0; ShowInfo sets and
 * saves that flag, then closes the blende and changes the scene.
 */
#include "games/pipe/menus/pipe_game_level_select_menu.h"

#include "app/services/preference_keys.h"
#include "engine/storage/preferences.h"

namespace kiro::pipe {

void PipeGameLevelSelectMenu::StartScreen() {
    DefaultMenu::StartScreen();
    TRACKING.Page("Startseite");
    if (Preferences::Get().GetInt(PreferenceKeys::PIPE_GAME_NOTIFY_RESET) == 0) {
        ResetNotificationAnim->SetTrigger("Activate");
    }
}

void PipeGameLevelSelectMenu::ShowInfo() {
    constexpr float DELAY = 0.6f;
    TRACKING.Navigation("Startseite", "Info");
    Preferences::Get().SetInt(PreferenceKeys::PIPE_GAME_NOTIFY_RESET, 1);
    Preferences::Get().Save();
    m_preloader->FadeInBlende(Preloader::BLEND);
    // The load waits for DELAY, so the blende gets time to close first.
    CallLater(DELAY, [this] { LoadInfoScene(); });
    PlayButtonSound();
}

}  // namespace kiro::pipe
