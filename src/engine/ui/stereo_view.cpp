/*
 * Shows a scene as two half-screen pictures while the device's stereo viewer runs. Starting
 * creates a second camera and an overlay; from then on each late frame polls the viewer, switches
 * both on or off and copies the first camera's settings to the second.
 */
#include "engine/ui/stereo_view.h"

#include "engine/device/device.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

constexpr Rect WHOLE{{0, 0}, {1, 1}};
constexpr Rect LEFT_HALF{{0, 0}, {0.5f, 1}};
constexpr Rect RIGHT_HALF{{0.5f, 0}, {1, 1}};
constexpr int OVERLAY_ORDER = 500;
constexpr float DIVIDER_WIDTH = 12;
constexpr float BUTTON_SIZE = 150;

}  // namespace

void StereoView::OnStart() {
    // The first eye is the camera on this same object, so one must be there before the start.
    left = Owner().Get<Camera>();
    right = Owner().AddChild("RightEye").Add<Camera>();
    right->viewport = RIGHT_HALF;
    AddOverlay();
}

void StereoView::AddOverlay() {
    overlay = AddCanvas(Stage::Get().Scene(), "StereoViewer", OVERLAY_ORDER);
    // Stretched between bottom and top the divider follows the screen's height, and only its width
    // is set.
    Object& divider = overlay->AddChild("Divider").Stretch({anchor::BOTTOM, anchor::TOP});
    divider.size.x = DIVIDER_WIDTH;
    divider.Add<Panel>(BLACK);

    // Between the lenses, where neither eye looks.
    Object& button = AddBox(*overlay, buttonName, anchor::TOP, {0, -BUTTON_SIZE * 0.7f}, Vec2{BUTTON_SIZE});
    button.Add<Panel>(BLACK, Panel::ROUND);
    button.Add<Button>().clicked += [] { Device::Get().stereoViewer.PressCloseButton(); };
    // A margin of 150 / 5 = 30 on each side leaves the symbol 90 of the button's 150.
    AddFill(button, "Symbol", Margins::All(BUTTON_SIZE / 5)).Add<Icon>("close");
}

void StereoView::OnLateFrame() {
    const bool running = Device::Get().stereoViewer.IsRunning();
    overlay->SetActive(running);
    // Back to the whole screen once the viewer stops, or the picture would stay in the left half.
    left->viewport = running ? LEFT_HALF : WHOLE;
    right->SetEnabled(running);
    // Copied each frame, so that a change to the left camera while running reaches both eyes.
    right->perspective = left->perspective;
    right->fieldOfView = left->fieldOfView;
    right->background = left->background;
    right->sky = rightEyeSky ? rightEyeSky : left->sky;
}

void StereoView::OnRemove() {
    Device::Get().stereoViewer.Deinitialise();
}

}  // namespace engine
