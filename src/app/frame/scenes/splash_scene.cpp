/*
 * Builds the splash screen and registers it under build index 0. The builder creates the
 * controller first and then fills its references: the music, the title panel with its animator,
 * the cover and the loading icon. Everything is left in its starting state here, and the
 * controller's routines set it moving later.
 */
#include "app/frame/scenes/splash_scene.h"

#include "app/frame/furniture.h"
#include "app/frame/splash_screen_menu.h"
#include "app/widgets/backdrop.h"
#include "app/widgets/kiro_puppet.h"

namespace kiro {
namespace {

IntroMusicManager& AddIntroMusic(Object& scene) {
    Object& object = scene.AddChild("IntroMusicManager");
    auto& music = object.Add<IntroMusicManager>();
    music.audioSource = object.Add<AudioSource>(AudioClip{"app/ui/intro"});
    return music;
}

void AddTitlePanel(Object& canvas, SplashScreenMenu& menu) {
    Object& panel = AddFill(canvas, "Panel");
    Object& title = AddImage(panel, "app/splash/title", anchor::CENTRE, {0, 210});
    menu.title = title.Get<Image>();
    Clip show{1.4f};
    // The title grows from nothing to 1.12 at 0.35 s, dips to 0.96 at 0.55 s and settles at its
    // full size at 0.7 s.
    show.Scale(title, {{0, 0}, {0.35f, 1.12f}, {0.55f, 0.96f}, {0.7f, 1}});

    Object& ground = AddBox(panel, "Friends", anchor::BOTTOM, {0, 90}, {0, 0});
    Object& elephant = AddImage(ground, "app/cast/elephant", anchor::CENTRE, {-560, 10}, 1.15f);
    Object& duck = AddImage(ground, "app/cast/duck", anchor::CENTRE, {380, 0});
    Object& robot = AddImage(ground, "app/cast/robot", anchor::CENTRE, {660, 10});
    duck.localScale.x = robot.localScale.x = -1;
    Object& kiro = ground.AddChild("Kiro");
    AddLivingKiro(kiro, {0, -20}, 140, &KiroPuppet::Waving);

    // Each friend starts 0.2 s after the one before: Kiro at 0.1 s, the elephant at 0.3, the duck
    // at 0.5, the robot at 0.7. The robot comes to rest at 0.7 + 0.55 = 1.25 s, so a further
    // friend would need a clip longer than 1.4 s.
    float start = 0.1f;
    for (Object* each : {&kiro, &elephant, &duck, &robot}) {
        show.Move(*each, {{start, {0, -600}}, {start + 0.35f, {0, 50}}, {start + 0.55f, {0, 0}}});
        start += 0.2f;
    }
    menu.panelAnimator = panel.Add<Animator>()
                             .AddState("Show", std::move(show))
                             .AddTransition({.to = "Show", .trigger = "Show", .blend = 0});
    // Hidden until the controller's sequence activates it and fires `Show`; otherwise the title
    // would stand there before its entrance.
    panel.SetActive(false);
}

void BuildSplash(Object& scene) {
    AddLastingServices(scene);
    auto& menu = scene.AddChild("Menu").Add<SplashScreenMenu>();
    menu.introMusicManager = AddIntroMusic(scene);

    Object& canvas = AddCanvas(scene);
    AddBackdrop(canvas, Backdrop::MEADOW);
    AddTitlePanel(canvas, menu);

    menu.blende = AddFill(canvas, "Cover").Add<Panel>(CURTAIN_COLOR.WithAlpha(0));
    menu.LoadingIcon = AddLoadingIcon(canvas);
    // The cross-fade takes this height as its start and lifts the icon from there to 0.
    menu.LoadingIcon->localPosition.y = -1000;
}

}  // namespace

void AddSplashScene(SceneCatalogue& scenes) {
    scenes.Add({.name = "SplashScene", .build = BuildSplash, .buildIndex = 0});
}

}  // namespace kiro
