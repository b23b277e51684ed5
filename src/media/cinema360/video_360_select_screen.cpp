/*
 * Lets the child choose between two panoramic films. Either choice runs through StartFilm, which
 * notes the name for statistics, starts the blend and hides the panel, and after a delay calls the
 * load function it was given; that one fills the player's static fields and changes the scene.
 */
#include "media/cinema360/video_360_select_screen.h"

#include "analytics/webtrekk_manager.h"
#include "app/navigation/hand_offs.h"
#include "app/navigation/scene_names.h"
#include "app/services/addresses.h"
#include "media/cinema360/video_360_menu.h"

namespace kiro::media {
namespace {

void LoadFilm(const char* path, bool is2D) {
    // The address and the flag are written before the load, so that they are in place when the
    // player's scene starts.
    Video360Menu::video360URL = addresses->contentHost + path;
    Video360Menu::_is2D = is2D;
    Stage::Get().Load(Video360Menu::SCENE);
}

}  // namespace

void Video360SelectScreen::StartScreen() {
    DefaultMenu::StartScreen();
    panelAnimator->SetTrigger("Show");
    if (HubStart::CameFromWorld()) m_PreviousScene = scene_name::WORLD;
}

void Video360SelectScreen::StartFilm(const std::string& name, Action load) {
    WebtrekkManager::Get().Track360GradVideoName(name);
    ReturnPosition::ReturnTo(0);
    PlayButtonSound();
    m_preloader->FadeInBlende(Preloader::BLEND);
    CallLater(sceneTransitionDelay, std::move(load));
    panelAnimator->SetTrigger("Hide");
}

void Video360SelectScreen::LoadDome() {
    LoadFilm(Video360Menu::DOME_PATH, false);
}

void Video360SelectScreen::LoadZeppelin() {
    LoadFilm(Video360Menu::ZEPPELIN_PATH, true);
}

void Video360SelectScreen::MyBack() {
    WebtrekkManager::Get().CompletePianoAnalyticsNavigationPixel("Zum Sehen", "", "", "Zurück");
    Back();
}

}  // namespace kiro::media
