#include "app/frame/furniture.h"
#include "app/navigation/scene_names.h"
#include "engine/graphics/screen.h"
#include "timemachine/scenes/scenes.h"
#include "timemachine/scenes/staging.h"

namespace kiro::timemachine {
namespace {

constexpr float FIELD_OF_VIEW = 50;
constexpr float ZOOM_SECONDS = 0.6f;

/// From how far the camera sees just that height of the cockpit's canvas.
float DistanceToSee(float height) {
    return height / ART_PER_WORLD_UNIT / 2 / std::tan(glm::radians(FIELD_OF_VIEW / 2));
}

/// Where the camera's rig rests, and how far it moves from there to see just the screen's picture.
Vec3 RestingPlace() {
    return {0, 0, -DistanceToSee(Screen::REFERENCE_CANVAS.y)};
}
Vec3 ToCloseUp() {
    return {PICTURE_CENTRE / ART_PER_WORLD_UNIT, -RestingPlace().z - DistanceToSee(PICTURE_SIZE.y)};
}

/// Hides the cockpit around the screen once the camera has flown into the screen: all of it then lies
/// outside the picture or behind the bars, and so near it would show its art coarser than the screen.
class HiddenWhileZoomed : public Component {
public:
    HiddenWhileZoomed(Ref<Object> zoomedView, Ref<Object> cameraRig) : view(zoomedView), rig(cameraRig) {}

private:
    void OnLateFrame() override {
        constexpr float ARRIVED = 1e-3f;
        const bool close =
            view->Active() && glm::distance(rig->localPosition, RestingPlace() + ToCloseUp()) < ARRIVED;
        Owner().Get<CanvasGroup>().alpha = close ? 0 : 1;
    }

    Ref<Object> view;
    Ref<Object> rig;
};

Object& AddCameraRig(Object& scene, ZQ_MainController& controller) {
    Object& rig = scene.AddChild("CameraRig", RestingPlace());
    Camera& camera = AddCamera(rig, palette::DEEP);
    camera.Owner().localPosition = Vec3{0};
    camera.perspective = true;
    camera.fieldOfView = FIELD_OF_VIEW;
    camera.minAspect = PICTURE_SIZE.x / PICTURE_SIZE.y;

    auto& shake = rig.Add<ZQ_Screenshake>();
    shake.cam = camera.Owner();
    shake.shakeAmount = 0.035f;
    controller.screenshake = shake;

    auto& animator = rig.Add<Animator>();
    animator.AddState("Reset")
        .AddState("Rocking", Clip{1.2f}.Loop().Turn(rig, {{0, -0.7f}, {0.6f, 0.7f}, {1.2f, -0.7f}}))
        .AddTransition({.to = "Reset", .trigger = "Reset", .blend = ZOOM_SECONDS})
        .AddTransition({.from = "Reset", .to = "Rocking", .flag = "Shaking", .blend = 0.3f})
        .AddTransition({.from = "Rocking", .to = "Reset", .flag = "Shaking", .flagIs = false, .blend = 0.3f});
    // The camera keeps the picture's width in view by itself, so one pose serves every shape of screen.
    for (const char* view : {"Cockpit", "Cockpit_iPhone6", "Cockpit_iPhone11"}) {
        animator.AddState(view, Clip{}.Move3D(rig, {{0, ToCloseUp()}}))
            .AddTransition({.to = view, .trigger = view, .blend = ZOOM_SECONDS});
    }
    controller.camAnim = animator;
    return rig;
}

void AddSounds(Object& scene, ZQ_MainController& controller) {
    auto& music = scene.AddChild("Music").Add<AudioSource>(AudioClip{"timemachine/cockpit/music"});
    music.loop = music.playOnStart = true;
    controller.backgroundAudio = music;

    controller.soundEffects = scene.AddChild("Effects").Add<ZQ_SoundEffects>();
}

void BuildTimeMachine(Object& scene) {
    auto& controller = AddScreen<ZQ_MainController>(scene, scene_name::MEDIA_HUB);
    Object& rig = AddCameraRig(scene, controller);
    AddSounds(scene, controller);

    Object& cockpit = scene.AddChild("Cockpit");
    cockpit.Add<Canvas>(Canvas::Space::WORLD);
    cockpit.size = Screen::REFERENCE_CANVAS;
    LeaveDragsToLever(cockpit.Add<Blocker>());
    Object& around = AddFill(cockpit, "Around");
    around.Add<CanvasGroup>();
    AddLandscape(around, controller);
    AddCabin(around, controller);
    AddMonitor(cockpit, controller);

    Object& canvas = AddCanvas(scene);
    AddFullScreenView(canvas, controller);
    around.Add<HiddenWhileZoomed>(controller.ZoomedIn.ShowUIButton, rig);
    AddHelp(canvas, controller);
    Button& back = AddBackButton(canvas);
    back.clicked += Bind(controller, &DefaultMenu::PlayButtonSound);
    back.clicked += Bind(controller, &ZQ_MainController::MyBack);
    controller.BackButton = back.Owner();
}

}  // namespace

void AddScenes(SceneCatalogue& scenes) {
    scenes.Add({"KiroZeitmaschine", BuildTimeMachine});
}

}  // namespace kiro::timemachine
