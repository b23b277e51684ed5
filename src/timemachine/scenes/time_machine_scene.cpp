#include "app/frame/furniture.h"
#include "app/navigation/scene_names.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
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

/// Fades out the cockpit around the screen as the camera flies into the screen, before it comes so near that
/// its art would be drawn coarser than the screen; once there, all of it lies outside the picture or behind
/// the bars.
class HiddenWhileZoomed : public Component {
public:
    explicit HiddenWhileZoomed(Ref<Object> cameraRig) : rig(cameraRig) {}

private:
    void OnLateFrame() override {
        constexpr float AT_REST = 1e-3f;
        auto& group = Owner().Get<CanvasGroup>();
        const bool resting = glm::distance(rig->localPosition, RestingPlace()) < AT_REST;
        // The art takes other densities when the screen changes its size.
        if (resting && (!probe || Sizes() != measuredFor)) {
            Measure();
            measuredFor = Sizes();
        }
        if (resting || !probe) {
            group.alpha = 1;
            return;
        }
        // All of it comes nearer alike: from as it is at rest to nothing by the time its most magnified
        // picture would show a texel larger than a pixel.
        const float most = coarsestAtRest * PixelsPerTexel(*probe) / probeAtRest;
        group.alpha = Clamp01((FINEST - most) / std::max(FINEST - coarsestAtRest, AT_REST));
    }

    std::pair<IVec2, IVec2> Sizes() const {
        return {Screen::Get().Size(), probe ? probe->sprite.texture->Size() : IVec2{}};
    }

    /// Which of its pictures the screen shows coarsest, and one to follow the camera by.
    void Measure() {
        probe = {};
        coarsestAtRest = 0;
        for (Image* image : Owner().FindAllBelow<Image>()) {
            const float pixels = PixelsPerTexel(*image);
            if (pixels <= 0) continue;
            coarsestAtRest = std::max(coarsestAtRest, pixels);
            if (!probe) {
                probe = *image;
                probeAtRest = pixels;
            }
        }
    }

    Ref<Object> rig;
    Ref<Image> probe;
    float probeAtRest = 1;
    float coarsestAtRest = 0;
    std::pair<IVec2, IVec2> measuredFor;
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
    around.Add<HiddenWhileZoomed>(rig);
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
