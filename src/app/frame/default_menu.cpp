#include "app/frame/default_menu.h"

#include "engine/input/input.h"

namespace kiro {

void DefaultMenu::StartScreen() {
    // The curtain set in the scene stays only when no object is tagged as one.
    if (const Object* tagged = Stage::Get().FindWithTag("Preloader")) m_preloader = tagged->Find<Preloader>();
    if (m_autoFadeOut) FadeOut();
}

void DefaultMenu::OnFrame() {
    if (Input::Get().BackPressed()) OnBackKey();
}

void DefaultMenu::Back() {
    constexpr float DELAY = 0.6f;
    if (m_preloader) m_preloader->FadeInBlende(Preloader::BLEND);
    CallLater(DELAY, [this] { LoadPreviousScene(); });
}

void DefaultMenu::FadeOut() {
    if (m_preloader) m_preloader->FadeOutBlende(Preloader::BLEND);
}

void DefaultMenu::Leave(std::string scene, float delay) {
    if (m_preloader) m_preloader->FadeInBlende(Preloader::BLEND);
    CallLater(delay, [scene = std::move(scene)] { Stage::Get().Load(scene); });
}

}  // namespace kiro
