/*
 * Builds the photo booth and registers it as "PhotoGameScene". `BuildBooth` makes the capture
 * component and the menu first; the helpers then add the scenery, the frame and the controls,
 * store what they make in the fields of those two and bind the clicks to their methods. The frame
 * and the controls belong to a canvas in the world, the back button and the flash to a second one.
 * The animators' trigger names are those that the controllers set, so a name must change in both
 * places.
 */
#include "photo/scenes/scenes.h"

#include "app/frame/furniture.h"
#include "app/navigation/scene_names.h"
#include "app/widgets/kiro_puppet.h"
#include "app/widgets/motions.h"
#include "photo/booth/photo_game_screenshot.h"
#include "photo/scenes/sticker_toolbar.h"

namespace kiro::photo {

using namespace engine;

// The booth is a canvas in the world, so that stickers can lie on the photo and under the controls.
namespace {

// The frame and the print share this size and `FRAME_AT`, so the print starts right over the
// frame.
constexpr Vec2 WINDOW{800, 600};
/// Where the frame is while it is decorated: on the area in which stickers stay.
constexpr Vec2 FRAME_AT{0, 82};
/// Above however many stickers.
constexpr int CONTROLS_ORDER = 1'000'000;

void AddWalls(Object& stage) {
    constexpr float TILE = 480;
    // Six columns, shifted by half a tile, lie evenly around the middle: their centres run from
    // -2.5 * 480 = -1200 to 1200.
    for (int column = -3; column < 3; ++column) {
        for (int row = -1; row <= 1; ++row)
            AddImage(stage, "photo/booth/wallpaper", anchor::CENTRE, Vec2{column + 0.5f, row} * TILE);
    }
    AddBox(stage, "Floor", anchor::CENTRE, {0, -470}, {4000, 200}).Add<Panel>(palette::INK_TINT);
    AddBox(stage, "Skirting", anchor::CENTRE, {0, -370}, {4000, 26}).Add<Panel>(palette::SAND);
    for (const float side : {-1.f, 1.f}) {
        // One picture serves both sides: the scale is 1 on the left and -1, mirrored, on the
        // right.
        AddImage(stage, "photo/booth/curtain", anchor::CENTRE, {side * 970, 545}).localScale.x = -side;
        AddBox(stage, "Drape", anchor::CENTRE, {side * 1468, 0}, {1000, 1100}).Add<Panel>(palette::BERRY);
        // Seven pleats, from 1010 to 1490 in steps of 80, all on the drape, which begins at 1468 -
        // 500 = 968.
        for (float x = 1010; x < 1500; x += 80)
            AddBox(stage, "Pleat", anchor::CENTRE, {side * x, 0}, {18, 1100})
                .Add<Panel>(palette::BERRY_SHADE);
    }
}

void AddFrame(Object& stage, PhotoMainMenu& menu) {
    Object& frame = AddBox(stage, "TakePhoto", anchor::CENTRE, FRAME_AT, WINDOW);
    Object& photo = AddFill(frame, "Photo", Margins::All(-3));
    photo.Add<Image>("photo/booth/group_photo", Image::Fit::COVER);
    // The camera's view is on this same object, so `RotateImage` turns whatever photo is shown.
    menu.background = photo;
    menu.deviceCam = photo.Add<PhotoGameCam>();
    // A second image on the object, besides the group photo. It is the one that the camera fills;
    // while its sprite is empty, as without a camera, the group photo is what the frame shows.
    menu.deviceCam->background = photo.Add<Image>(Sprite{}, Image::Fit::COVER);
    AddImage(frame, "photo/booth/frame");

    menu.Rahmen = frame.Add<Button>();
    menu.Rahmen->restingAlpha = 1;
    menu.Rahmen->dip = 0.98f;
    menu.Rahmen->clicked += Bind(menu, &PhotoMainMenu::TakePhoto);
    auto& poses = frame.Add<Animator>();
    // A pose is a clip with a single key per track, so it holds still; the trigger of the same
    // name blends to it in 0.3 s.
    const auto pose = [&](const char* name, float scale, float angle, Vec2 offset) {
        poses
            .AddState(name,
                      Clip{}.Scale(frame, {{0, scale}}).Turn(frame, {{0, angle}}).Move(frame, {{0, offset}}))
            .AddTransition({.to = name, .trigger = name, .blend = 0.3f});
    };
    // The offsets have no x part, and a new pose must keep to that: `FramePixels` reads only the
    // frame's height on the screen and takes it to be in the middle of the width. "Klein", the
    // pose for decorating, has scale 1 and no offset, which leaves the frame exactly at
    // `FRAME_AT`.
    pose("Schief", 0.92f, 5, {0, 40});
    pose("Gerade", 1.22f, 0, {0, -20});
    pose("Klein", 1, 0, {});
}

void AddCamControls(Object& controls, PhotoMainMenu& menu) {
    Object& group = controls.AddChild("CamControls");
    menu.CamControls = group;
    AddGreetingKiro(group, {-520, -470}, 120);
    Button& start = AddBlankButton(group, "ActivateCam", tone::SUN, anchor::CENTRE, {0, -370}, {270, 270});
    Object& camera = AddImage(FaceOf(start), "photo/booth/camera", anchor::CENTRE, {0, 4}, 0.72f);
    InPixelSteps(camera).Add<Animator>(Clip{1.6f}.Loop().Scale(camera, {{0, 1}, {0.8f, 1.1f}, {1.6f, 1}}));
    start.clicked += Bind(menu, &PhotoMainMenu::ActivateCam);
}

void AddHint(Object& controls, PhotoMainMenu& menu) {
    Object& hint = AddCard(controls, "Hint", anchor::CENTRE, {0, -455}, {760, 110});
    AddText(hint, "Tippe auf den Rahmen!", {.size = 54, .color = palette::INK, .bold = true}, anchor::CENTRE,
            {}, {700, 90});
    Object& hand = AddImage(hint, "app/scenery/pointing_hand", anchor::RIGHT, {50, 190}, 0.9f);
    InPixelSteps(hand).Add<Animator>(Clip{1}.Loop().Scale(hand, {{0, 1}, {0.5f, 0.82f}, {1, 1}}));
    menu.TippeAufDenRahmen = hint.Add<CanvasGroup>();
    // Hidden until `ActivateCam` fades it in.
    menu.TippeAufDenRahmen->SetShown(false);
}

/// The finished print, which is held up for a moment and then flies off to the gallery.
Image& AddPrint(Object& controls) {
    Object& print = AddBox(controls, "Print", anchor::CENTRE, FRAME_AT, WINDOW);
    // One step below the controls, so the paper lies behind the print's image but still above the
    // stickers.
    Object& paper = AddCard(print, "Paper", anchor::CENTRE, {0, -20}, WINDOW + Vec2{60, 100})
                        .SetOrder(CONTROLS_ORDER - 1);
    paper.SetActive(false);
    // The print grows to its held-up size in 0.3 s, stays until 0.9 s and is shrunk to nothing at
    // 1.5 s. `Grab` waits equally long before the stickers are cleared, so the two times belong
    // together. "Reset" has no clip; it is set before a further photo takes off.
    print.Add<Animator>().AddTriggered("Reset").AddTriggered(
        "MoveOut", Clip{1.5f}
                       .Show(paper, {{0, true}})
                       .Scale(print, {{0, 1},
                                      {0.3f, PhotoGameScreenshot::HELD_UP},
                                      {0.9f, PhotoGameScreenshot::HELD_UP},
                                      {1.5f, 0}})
                       .Turn(print, {{0, 0}, {0.3f, -4}, {0.9f, -4}, {1.5f, 25}})
                       .Move(print, {{0.9f, {}}, {1.5f, {800, 500}}}));
    auto& image = print.Add<Image>(Sprite{}, Image::Fit::STRETCH);
    // `Grab` takes an enabled image as the sign of an earlier flight and then sets "Reset" first,
    // so the image must start disabled.
    image.SetEnabled(false);
    return image;
}

void AddPhotoButtons(Object& controls, PhotoMainMenu& menu, PhotoGameScreenshot& capture) {
    const auto add = [&](const char* name, const char* icon, Tone tone, float y, float size,
                         Action action) -> Object& {
        Button& button = AddRoundButton(controls, name, icon, tone, anchor::CENTRE, {590, y}, size);
        button.clicked += std::move(action);
        return button.Owner();
    };
    menu.ScreenshotBtn = add("TakeScreenshot", "check", tone::FOREST, 280, 190,
                             Bind(capture, &PhotoGameScreenshot::TakeScreenshot));
    menu.RotateBtn = add("RotateImage", "flip_camera_android", tone::SUN, 50, MAIN_CONTROL,
                         Bind(menu, &PhotoMainMenu::RotateImage));
    menu.ResetBtn = add("ResetWithoutImage", "delete", tone::CORAL, -150, MAIN_CONTROL,
                        Bind(capture, &PhotoGameScreenshot::ResetWithoutImage));
    // `TakeScreenshot` plays a sound itself; the methods behind these two buttons do not, so
    // theirs is added here.
    for (const Ref<Object>& silent : {menu.RotateBtn, menu.ResetBtn})
        silent->Get<Button>().clicked += MenuSoundManager::PlaySoftButtonPressed;
}

void AddScreenControls(Object& canvas, PhotoMainMenu& menu) {
    Object& main = AddFill(canvas, "MainControls");
    menu.MainControls = main.Add<CanvasGroup>();
    AddBackButton(main, menu).clicked += Bind(menu, &PhotoMainMenu::TrackBack);

    Object& flash = AddFill(canvas, "Flash");
    flash.Add<Panel>(palette::PAPER);
    flash.Add<CanvasGroup>().SetShown(false);
    // `ActivateCam` and `ResetScene` both set this trigger, just after the frame was told to
    // change its pose. The white is strongest at 0.15 s, with alpha 0.85, and gone at 0.55 s.
    menu.ScreenshotBlende = flash.Add<Animator>().AddOneShot(
        "Fade", Clip{0.55f}.Fade(flash, {{0, 0}, {0.15f, 0.85f}, {0.55f, 0}}));
}

void BuildBooth(Object& scene) {
    auto& capture = AddCamera(scene, palette::LAGOON_SHADE).Owner().Add<PhotoGameScreenshot>();
    auto& menu = AddScreen<PhotoMainMenu>(scene, scene_name::WORLD);
    Object& stage = scene.AddChild("Booth");
    stage.Add<Canvas>(Canvas::Space::WORLD);
    AddWalls(stage);
    AddFrame(stage, menu);
    // The frame's button exists only after `AddFrame`. The object that takes the tap is also the
    // one whose box is captured.
    capture.Rahmen = menu.Rahmen->Owner();
    AddStickerToolbar(stage, menu, capture);

    Object& controls = stage.AddChild("Controls").SetOrder(CONTROLS_ORDER);
    AddCamControls(controls, menu);
    AddHint(controls, menu);
    AddEditingTools(controls);
    AddPhotoButtons(controls, menu, capture);
    capture.screenshot = AddPrint(controls);
    // `ActivateCam` hides this group, and `ResetDelayed` shows it again as its last step, which
    // opens the way to the next photo.
    capture.TakePhoto = menu.CamControls;
    AddScreenControls(AddCanvas(scene), menu);
}

}  // namespace

void AddScenes(SceneCatalogue& scenes) {
    // Hands over the function without calling it, so nothing is built here.
    scenes.Add({"PhotoGameScene", BuildBooth});
}

}  // namespace kiro::photo
