/*
 * Builds the scene that plays a 360 film: a camera that can be turned, textures that the film is
 * drawn into, and controls over the picture. Everything is stored in one Video360Menu, which sits
 * on the controls' object and connects film, sky and viewer once it runs. The builders depend on
 * that menu and on each other's results, so the camera rig comes before the controls.
 */
#include "analytics/native_bridges.h"
#include "app/frame/furniture.h"
#include "app/widgets/kit.h"
#include "engine/graphics/texture.h"
#include "media/cinema360/scenes/cinema_360.h"
#include "media/cinema360/video_360_menu.h"
#include "media/library/scenes/progress_bar.h"

namespace kiro::media {
namespace {

/// What one eye has of the whole sphere.
constexpr IVec2 PANORAMA_SIZE{2304, 1152};
constexpr float FIELD_OF_VIEW = 76;
/// The view starts a little downwards, where Kiro is.
constexpr float FIRST_TILT = 10;

void AddCameraRig(Object& scene, Video360Menu& menu) {
    // Two objects are needed: GyroCamExt turns its object's parent sideways and tilts the camera
    // itself. Keeping the turns apart stops a sideways drag from rolling a tilted picture.
    Object& eye = scene.AddChild("TouchCam").AddChild("Camera");
    eye.tag = "MainCamera";
    eye.localRotation = Euler({FIRST_TILT, 0, 0});
    auto& camera = eye.Add<Camera>();
    camera.perspective = true;
    camera.fieldOfView = FIELD_OF_VIEW;
    camera.background = palette::NIGHT;
    menu.stereoView = eye.Add<StereoView>("CardboardXBtn");
    menu.gyroCam = eye.Add<GyroCamExt>();
    menu.gyroCam->m_Camera = camera;
}

/// A film in 3D has the left eye's picture above the right eye's.
void AddSkies(Video360Menu& menu) {
    menu._targetTexture2D = Texture::Target(PANORAMA_SIZE);
    // The stereo target is twice as high, 2304 by 2304, so each eye keeps the full 2304 by 1152.
    menu._targetTexture3D = Texture::Target(PANORAMA_SIZE * IVec2{1, 2});
    const Sprite flat{menu._targetTexture2D};
    const Sprite stereo{menu._targetTexture3D};
    // Both eyes share the one flat picture. For stereo, the parts are counted from the bottom, so
    // the left eye's upper half runs from 0.5 to 1.
    menu._material2D = {{flat}, {flat}};
    menu._material3D = {{stereo.Part({{0, 0.5f}, {1, 1}})}, {stereo.Part({{0, 0}, {1, 0.5f}})}};
}

void AddControls(Object& controls, Video360Menu& menu) {
    AddProgressBar<VideoProgressMarker>(controls, menu, 30).gyroCam = menu.gyroCam;

    Button& toggle =
        AddRoundButton(controls, "TogglePlayStop", "pause", tone::SUN, anchor::BOTTOM, {0, 235}, 170);
    toggle.clicked += Bind(menu, &Video360Menu::TogglePlayStop);
    menu.StopImage = toggle.Owner().FindBelow<Icon>()->Owner();
    menu.PlayImage = AddIcon(FaceOf(toggle), "play_arrow", tone::SUN.symbol, menu.StopImage->size.x).Owner();
    // The button starts with the pause symbol, to match a film that starts by itself. The play
    // symbol lies in the same place and stays hidden until the menu swaps the two.
    menu.PlayImage->SetActive(false);

    Button& viewer = AddBlankButton(controls, "ToggleVR", tone::BERRY, anchor::TOP_RIGHT, Vec2{-CORNER_INSET},
                                    Vec2{MAIN_CONTROL});
    AddImage(FaceOf(viewer), "media/cinema360/viewer", anchor::CENTRE, {0, 0}, 0.8f);
    viewer.clicked += Bind(menu, &Video360Menu::ToggleVR);
}

}  // namespace

void BuildPanoramaPlayer(Object& scene) {
    AddCurtain(scene).AutoFadeout = true;
    scene.AddChild("DeviceCheck").Add<DeviceCheckManager>();
    Object& canvas = AddCanvas(scene);
    // The controls have an object and a CanvasGroup of their own, since the menu fades the group
    // it finds on its own object. The loading icon hangs on the canvas instead, so it can show
    // while the controls are faded out.
    Object& controls = AddFill(canvas, "Controls");
    controls.Add<CanvasGroup>();
    auto& menu = controls.Add<Video360Menu>();
    menu.videoPlayer = scene.AddChild("VideoPlayer").Add<VideoPlayer>();
    menu.videoPlayer->stretch = true;
    menu.loadingIcon = AddLoadingIcon(canvas);
    AddCameraRig(scene, menu);
    AddSkies(menu);
    // The progress bar is given menu.gyroCam, which AddCameraRig has to set first.
    AddControls(controls, menu);
    // The way out never hides.
    AddBackButton(canvas).clicked += Bind(menu, &Video360Menu::BackVR);
}

}  // namespace kiro::media
