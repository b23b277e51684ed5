/*
 * Builds the picture wall: a big frame that works the camera, smaller frames around it for the
 * older photos, a gear and a small portrait. `AddPictureWall` creates the objects and stores the
 * image slots in `DeviceCam`, which fills them. The small frames are also collected in a list,
 * from which the gear's two animations are made.
 */
#include "photo/scenes/picture_wall.h"

#include "app/widgets/palette.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layouts.h"
#include "photo/wall/device_cam.h"
#include "photo/wall/wall_gimmicks.h"

namespace kiro::photo {

using namespace engine;

namespace {

// A small frame's place, measured from the wall's centre, and the tint for the frame picture that
// they all share.
struct SmallFrame {
    Vec2 at;
    Color color;
};

/// Around the big frame, from the newest photo to the oldest.
constexpr std::array<SmallFrame, DeviceCam::SLOTS - 1> SMALL_FRAMES{{
    {{-275, 150}, palette::CORAL},
    {{-275, 5}, palette::LAGOON},
    {{-275, -140}, palette::BERRY_TINT},
    {{-105, -165}, palette::MEADOW},
    {{275, -140}, palette::SEA_TINT},
    {{275, 5}, palette::AMBER},
    {{275, 150}, palette::CORAL_TINT},
}};

/// A frame's window, with the picture that it shows until there is a photo.
Object& AddWindow(Object& frame, Vec2 size, Sprite waiting) {
    Object& window = AddBox(frame, "Window", anchor::CENTRE, {}, size);
    window.Add<ClipBox>();
    window.Add<Image>(std::move(waiting), Image::Fit::COVER);
    return window;
}

Image& AddSlot(Object& window) {
    Object& slot = AddBox(window, "Slot", anchor::CENTRE, {}, window.size);
    slot.Add<ScaleToFit>(true);
    auto& view = slot.Add<Image>();
    // Stays off until there is a photo, so that the window's waiting picture can be seen.
    view.SetEnabled(false);
    return view;
}

/// A white flash over the window, and the frame jumps a little, as a camera's print comes out.
Animator& AddFlash(Object& frame, Object& window) {
    Object& light = AddFill(window, "Flash");
    light.Add<Panel>(palette::PAPER);
    light.Add<CanvasGroup>().SetShown(false);
    // Both tracks end where they began, at alpha 0 and scale 1, so the frame is ready for the next
    // flash.
    return frame.Add<Animator>().AddOneShot(
        "Flash", Clip{0.6f}
                     .Fade(light, {{0, 0}, {0.06f, 1}, {0.6f, 0}})
                     .Scale(frame, {{0, 1}, {0.12f, 1.08f}, {0.4f, 0.98f}, {0.6f, 1}}));
}

/// The gear's turn, which makes the small frames jump one after the other.
Clip Crank(Object& gear, std::vector<Object*> frames, bool clockwise) {
    // The starts are 0.11 s apart and a jump takes 0.45 s, so neighbours overlap. With seven
    // frames the last starts at 0.66 s and lands at 1.11 s, inside the clip's 1.2 s; an eighth
    // would land at 1.22 s, so a longer list needs a longer clip.
    Clip clip{1.2f};
    clip.Turn(gear, {{0, 0}, {1.1f, clockwise ? -360.f : 360.f}});
    // The list came by value, so reversing it here leaves the caller's order alone, which the
    // other direction needs.
    if (clockwise) std::ranges::reverse(frames);
    float start = 0;
    for (Object* frame : frames) {
        clip.Move(*frame, {{start, {}}, {start + 0.2f, {0, 24}}, {start + 0.45f, {}}});
        start += 0.11f;
    }
    return clip;
}

void AddGear(Object& wall, const std::vector<Object*>& frames) {
    Object& object = AddBox(wall, "GriffController", anchor::CENTRE, {165, -75}, {100, 100});
    object.Add<Button>();
    Object& gear = AddImage(object, "photo/wall/gear");
    object.Add<GriffController>().animator = object.Add<Animator>()
                                                 .AddOneShot("AnimA", Crank(gear, frames, true))
                                                 .AddOneShot("AnimB", Crank(gear, frames, false));
}

void AddPortrait(Object& wall) {
    Object& portrait = AddImage(wall, "photo/wall/portrait", anchor::CENTRE, {55, -168});
    portrait.name = "KleinerBilderrahmen";
    portrait.Add<Button>().clicked +=
        Bind(portrait.Add<KleinerBilderrahmen>(), &KleinerBilderrahmen::Rotate180);
}

}  // namespace

Button& AddPictureWall(Object& room, Vec2 centre, int order) {
    Object& wall = room.AddChild("PictureWall", centre).SetOrder(order);
    wall.Add<Canvas>(Canvas::Space::WORLD);

    Object& frame = AddBox(wall, "DeviceCam", anchor::CENTRE, {0, 50}, {336, 266});
    AddImage(frame, "photo/wall/big_frame");
    auto& camera = frame.Add<DeviceCam>();
    Object& window = AddWindow(frame, {280, 210}, "photo/wall/invitation");
    camera.background = AddFill(window, "Live").Add<Image>(Sprite{}, Image::Fit::COVER);
    // Slot 0 is the big frame's own: `savedImage` and the first entry of the list are the same
    // image.
    camera.savedImage = camera.allSavedImages[0] = AddSlot(window);
    auto& button = frame.Add<Button>();
    button.clicked += Bind(camera, &DeviceCam::TogglePhoto);
    camera.flash = AddFlash(frame, window);

    std::vector<Object*> frames;
    for (const SmallFrame& small : SMALL_FRAMES) {
        Object& holder = *frames.emplace_back(&wall.AddChild("Frame", small.at));
        AddImage(holder, "photo/wall/small_frame").Get<Image>().color = small.color;
        // The list has already grown by this frame, so its size is 1 for the first small frame and
        // slot 0 is not overwritten.
        camera.allSavedImages[frames.size()] =
            AddSlot(AddWindow(holder, {120, 90}, "photo/wall/empty_picture"));
    }
    // Must follow the loop, since the jumps are made from the list as it is at this moment.
    AddGear(wall, frames);
    AddPortrait(wall);
    return button;
}

}  // namespace kiro::photo
