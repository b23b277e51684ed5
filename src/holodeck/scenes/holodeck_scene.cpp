#include "app/frame/furniture.h"
#include "app/navigation/scene_names.h"
#include "app/services/addresses.h"
#include "holodeck/scenes/scenes.h"
#include "holodeck/scenes/staging.h"

namespace kiro::holodeck {
namespace {

/// Spares the camera its work while the article hides all that it shows.
class RestBehindArticle : public Component {
    void OnLateFrame() override {
        Owner().Get<Camera>().layerMask = HolodeckArticleController::Get().ArticleView->alpha < 1 ? ~0u : 0;
    }
};

/// A camera that flies into the room once its animator is enabled, and then rests: the tiles drift, and a
/// camera that moved too would make every pixel new in every frame.
Animator& AddFlyingCamera(Object& scene) {
    Camera& camera = AddCamera(scene, palette::NIGHT);
    camera.perspective = true;
    camera.minAspect = 16.f / 9;
    Object& eye = camera.Owner();
    eye.localPosition = EYE;
    eye.Add<RestBehindArticle>();

    auto& animator = eye.Add<Animator>();
    animator.AddState("Arrive", Clip{3.5f}
                                    .Easing(Ease::OUT)
                                    .Move3D(eye, {{0, {0, 0, -16}}, {3.5f, {0, 0, 0}}})
                                    .Turn(eye, {{0, 14}, {3.5f, 0}}));
    animator.SetEnabled(false);
    return animator;
}

void BuildHolodeck(Object& scene) {
    auto& menu = AddScreen<HolodeckMenu>(scene, scene_name::WORLD);
    menu.m_autoFadeOut = false;
    AddVideoPopUps(scene);

    auto& manager = scene.AddChild("HolodeckManager").Add<HolodeckManager>();
    manager.Owner().Add<HolodeckData>();
    manager.HolodeckUrl = addresses->holodeckIndex;
    manager.preloader = menu.m_preloader;
    manager.camAnim = AddFlyingCamera(scene);

    AddRoom(scene);
    Object& canvas = AddCanvas(scene);
    MovingThemes& wall = AddWall(scene, canvas, manager);
    Button& back = AddBackButton(canvas, menu);
    back.clicked += Bind(menu, &HolodeckMenu::TrackBack);

    HolodeckArticleController& article = AddArticle(scene);
    article.WallBackBtn = back.Owner();
    article.menu = menu;
    article.movingThemes = wall;
}

}  // namespace

void AddScenes(SceneCatalogue& scenes) {
    scenes.Add({"HolodeckScene", BuildHolodeck});
}

}  // namespace kiro::holodeck
