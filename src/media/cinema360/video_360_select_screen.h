#pragma once

#include "app/frame/default_menu.h"
#include "engine/animation/animator.h"

namespace kiro::media {

/// The foyer of the 360 cinema, where one of the two films is chosen.
class Video360SelectScreen : public DefaultMenu {
public:
    static constexpr const char* SCENE = "360VideoSelectScene";

    Ref<Animator> panelAnimator;
    float sceneTransitionDelay = 0.5f;

    void StartDome() { StartFilm("Dom", LoadDome); }
    void StartZeppelin() { StartFilm("Zeppelin", LoadZeppelin); }
    static void LoadDome();
    static void LoadZeppelin();
    void MyBack();

private:
    void StartScreen() override;
    void StartFilm(const std::string& name, Action load);
};

}  // namespace kiro::media
