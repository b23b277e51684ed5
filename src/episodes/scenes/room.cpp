/*
 * Assembles the cinema room around one `AktuelleSendungMenu`, which is made first because the
 * walker, the screen and the props are bound to it. Touching a prop calls the menu, while the
 * prop's own animator or component handles its motion. Kiro walks between a door zone, which
 * leaves the room, and a zone at the far end, which sends him back. His camera carries a
 * `RoomCamera` that holds the view inside the room.
 */
#include "episodes/scenes/room.h"

#include "app/frame/furniture.h"
#include "app/navigation/scene_names.h"
#include "app/navigation/scenes/navigation_panel.h"
#include "engine/graphics/shape.h"
#include "episodes/mixer/zufallssendung_mixer_controller.h"
#include "episodes/room/room_props.h"
#include "photo/scenes/picture_wall.h"
#include "world/scenes/world_set.h"
#include "world/scenes/zones.h"
#include "world/zones/triggers.h"

namespace kiro::episodes::room {

namespace {

using Menu = AktuelleSendungMenu;

/// Keeps the camera that follows Kiro from looking past the ends of the room, and on a view wide enough for
/// the whole stage, from cutting off any of it.
class RoomCamera : public Component {
    void OnLateFrame() override {
        const float width = Owner().Get<Camera>().VisibleRect().Size().x;
        // The limits are worked out in each frame, since the width of the view can change. In a
        // room from -10 to 10, a view 8 wide may centre from -6 to 6; a view wider than the room
        // gets 0 for both limits and stays in the middle.
        const float halfWidth = std::min(width, EXTENT.Length()) / 2;
        float west = EXTENT.west + halfWidth, east = EXTENT.east - halfWidth;
        // Once the stage fits into the view, the limits tighten so that both its ends stay
        // visible. For a stage from -3 to 3 and a view 8 wide, the centre may then move only from
        // -1 to 1.
        if (width >= STAGE.Length()) {
            west = std::max(west, STAGE.east - width / 2);
            east = std::min(east, STAGE.west + width / 2);
        }
        const float followed = Owner().Parent()->Position().x;
        // The camera hangs below the object it follows, so only the difference to that object is
        // stored: 0 while it is within the limits. `std::clamp` needs its lower bound not to
        // exceed the upper; if the limits cross, the western one holds.
        Owner().localPosition.x = std::clamp(followed, west, std::max(west, east)) - followed;
    }
};

/// Kiro, who leaves by the door at one end and turns round at the other.
void AddWalker(Object& scene, Menu& menu) {
    const world::Character kiro = world::AddKiro(scene);
    kiro.controller.useInitPos = false;
    kiro.controller.SetUpdateInitPos(false);
    kiro.sounds.SetWalkMode(world::WALKMODE::STEG);
    kiro.camera.background = palette::NIGHT;
    kiro.camera.minAspect = NARROWEST_VIEW;
    kiro.camera.Owner().Add<RoomCamera>();
    menu.DefaultKiro = kiro.controller;

    auto& door = world::AddZone(scene, {EXTENT.west - 2, DOOR_X}).Add<world::DoorTrigger>();
    door.WorldPos = {0, FLOOR_Y, 0};
    // Kiro's movement is switched off before the menu goes back, so he does not walk on while the
    // room is being left.
    door.invokeMethod += Bind(kiro.controller, &world::KiroInputController::SetMoveEnabled, false);
    door.invokeMethod += Bind(menu, &Menu::Back);

    // The zone begins 1.2 before the eastern end and reaches past it. Kiro is sent to a point 2
    // units before the zone, so he has left it again and can set it off the next time.
    const float end = EXTENT.east - 1.2f;
    world::OnEntering(scene, {end, end + 4}, FLOOR_Y,
                      Bind(kiro.controller, &world::KiroInputController::MoveToPosition,
                           Vec3{end - 2, FLOOR_Y, 0}, Action{}));
}

void AddSounds(Object& scene) {
    Object& object = scene.AddChild("AktuelleSendungSoundManager");
    object.Add<AktuelleSendungSoundManager>();
}

/// The props' own motions take a pose on each beat of the slow ones, so that the room changes the picture
/// on those frames alone.
constexpr float PROP_POSES = 20;

void AddRadio(Object& furniture, Menu& menu) {
    constexpr Vec2 SHELF{ARMCHAIR_X, 1.75f};
    AddSprite(furniture, "episodes/room/shelf", SHELF);
    Object& radio = AddSprite(furniture, "episodes/room/radio", SHELF);
    radio.name = "OpenKiroRadio";
    radio.Add<Animator>(Clip{0.9f}
                            .Loop()
                            .PosedAt(PROP_POSES)
                            .Squash(radio, {{0, {1, 1}}, {0.2f, {1.03f, 0.96f}}, {0.9f, {1, 1}}}));
    radio.Add<PixelSteps>().inPlace = true;
    Button& button = AddTap(radio);
    button.clicked += Bind(menu, &Menu::PlayButtonSound);
    button.clicked += Bind(menu, &Menu::OpenKiroRadio);
}

void AddMixer(Object& furniture, Menu& menu) {
    Object& table = AddSprite(furniture, "episodes/room/table", {MIXER_X, FLOOR_Y + 0.12f});
    // The mixer is a child of the table, so its position counts from the table and moves along
    // with it.
    Object& mixer = AddSprite(table, "episodes/room/mixer", {0, 1.25f});
    mixer.name = "OpenZufallssendung";
    Button& button = AddTap(mixer);
    button.clicked += Bind(mixer.Add<ZufallssendungMixerController>(), &ZufallssendungMixerController::Whirr);
    button.clicked += Bind(menu, &Menu::OpenZufallssendung);
}

/// A knob that turns once round on "Rotate".
Object& AddDial(Object& projector, std::string name, float x, Color color) {
    Object& dial = projector.AddChild(std::move(name), Vec2{x, 0.9f});
    Object& knob = AddSprite(dial, "episodes/room/dial", {}, color);
    dial.Add<Button>(0.55f);
    // Only the knob turns, while the button and the animator sit on its parent. A full turn ends
    // where it began, so the dial can be touched again and again without a jump.
    dial.Add<Animator>().AddOneShot("Rotate", Clip{0.6f}.Turn(knob, {{0, 0}, {0.6f, -360}}));
    return dial;
}

void AddProjector(Object& furniture, Menu& menu) {
    Object& projector = AddSprite(furniture, "episodes/room/projector", {PROJECTOR_X, FLOOR_Y + 0.12f});
    for (float x : {-0.56f, 0.72f}) {
        Object& reel = AddSprite(projector, "episodes/room/reel", {x, 4.02f}).SetScale(0.9f);
        // Even speed hides the seam of the loop. The start times 0.44 and 1.72 put the two reels
        // about 92 degrees apart at 5 seconds a turn, so they do not look like copies.
        reel.Add<Animator>(
                Clip{5}.Loop().PosedAt(PROP_POSES).Easing(Ease::LINEAR).Turn(reel, {{0, 0}, {5, 360}}))
            .startTime = x + 1;
        reel.Add<PixelSteps>().inPlace = true;
    }

    Object& beam = projector.AddChild("Light");
    auto& light = beam.Add<AktuelleSendungProjectorLight>();
    // The beam widens to the left, from 0.65 high at the projector to 3.45 at its far end.
    light.image = beam.Add<Shape>(
        std::vector<Vec2>{{-1.4f, 2.9f}, {-1.4f, 3.55f}, {-3.2f, 6.1f}, {-3.2f, 2.65f}}, WHITE);
    light.DefaultColor = palette::SUN_TINT.WithAlpha(0.12f);
    light.EffectColor = palette::PAPER.WithAlpha(0.26f);

    Object& episodeDial = AddDial(projector, "AktuelleSendungRegler", -0.6f, palette::SUN);
    auto& episodes = episodeDial.Add<AktuelleSendungRegler>();
    episodes.menu = menu;
    episodes.animator = episodeDial.Get<Animator>();

    Object& needle = AddSprite(projector, "episodes/room/needle", {0, 1.55f}).SetAngle(45);
    Object& soundDial = AddDial(projector, "AktuelleSendungSoundRegler", 0.6f, palette::LAGOON);
    // The sound dial's component plays no sound of its own, unlike that of the episode dial, so
    // the rattle is bound to the button here.
    soundDial.Get<Button>().pressed += [](const Pointer&) { MenuSoundManager::PlayKnattern(); };
    auto& sound = soundDial.Add<AktuelleSendungSoundRegler>();
    sound.animator = soundDial.Get<Animator>();
    // Each swing starts at the angle where the other ends, after going 15 degrees too far. They
    // have to alternate, beginning with "RotateA", which is the order that
    // `AktuelleSendungSoundRegler` keeps.
    sound.animatorUI =
        needle.Add<Animator>()
            .AddTriggered("RotateA", Clip{0.6f}.Turn(needle, {{0, 0}, {0.4f, -105}, {0.6f, -90}}))
            .AddTriggered("RotateB", Clip{0.6f}.Turn(needle, {{0, -90}, {0.4f, 15}, {0.6f, 0}}));
}

}  // namespace

Button& AddTap(Object& prop) {
    // The touch area is the extent of the prop's sprite, so the prop needs its `SpriteRenderer`
    // before this call.
    return world::Tappable(prop, prop.Get<SpriteRenderer>().Extent());
}

void Build(Object& scene) {
    // The start parameter is looked at only when the flag is set. Both have to point to the hub;
    // in every other case the screen is tied to the world.
    const bool fromHub =
        Menu::s_TriggerAktuelleSendung && *HubStart::s_startParameter == HubStart::StartParameter::SEHEN;
    Menu& menu = AddScreen<Menu>(scene, fromHub ? scene_name::MEDIA_HUB : scene_name::WORLD);
    AddWalker(scene, menu);
    AddSounds(scene);
    AddVideoPopUps(scene);
    AddInterior(scene);
    AddScreenAndStills(scene, menu);

    Object& props = scene.AddChild("Props").SetOrder(order::FURNITURE);
    AddRadio(props, menu);
    AddMixer(props, menu);
    AddProjector(props, menu);
    Button& photos = photo::AddPictureWall(scene, PICTURE_WALL, order::FURNITURE);
    photos.clicked += Bind(menu, &Menu::TrackBilderrahmenKlick);
    // The picture wall is laid out in art units, so its parent is scaled down to world units, with
    // the room's own factor on top.
    photos.Owner().Parent()->SetScale(PICTURE_WALL_SCALE / ART_PER_WORLD_UNIT);

    // The back button gets a canvas instead of a place among the props, so it belongs to the
    // screen and not to the room's furniture.
    menu.BackBtn = AddBackButton(AddCanvas(scene));
    menu.BackBtn->clicked += Bind(menu, &Menu::PlayButtonSound);
    menu.BackBtn->clicked += Bind(menu, &Menu::MyBack);
    menu.mainMenu = AddMainMenu(scene);
    menu.mainMenu->asksToExit = false;
}

}  // namespace kiro::episodes::room
