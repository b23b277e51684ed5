#pragma once

#include "app/frame/menu_sound_manager.h"
#include "app/frame/preloader.h"

namespace kiro {

/// Base of the screen controllers: it opens the curtain when the scene starts, and leads back.
class DefaultMenu : public Component {
public:
    std::string m_PreviousScene;
    bool m_autoFadeOut = true;
    Ref<Preloader> m_preloader;

    void Back();
    void LoadPreviousScene() { Stage::Get().Load(m_PreviousScene); }
    void FadeOut();
    void PlayButtonSound() { MenuSoundManager::PlayButtonPressed(); }

protected:
    /// The start step. A screen that overrides it calls this one first.
    virtual void StartScreen();
    virtual void OnBackKey() { Back(); }
    /// Watches the back key; an override calls it too.
    void OnFrame() override;

    /// Closes the curtain, and loads that scene after the delay.
    void Leave(std::string scene, float delay);

private:
    void OnStart() final { StartScreen(); }
};

}  // namespace kiro
