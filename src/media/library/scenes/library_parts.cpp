/*
 * Assembles the objects that library scenes share and wires them to the menu, the wall and the
 * pager. AddWall nests a holder inside a scaled frame so that slides can be placed in world units,
 * then gives the holder to the pager and the slides' object to the wall. AddLibraryControls puts
 * buttons on the canvas and binds their clicks to the menu and the filter panel. Both need
 * `wall.FilterMenu` to be set beforehand, because they dereference it.
 */
#include "media/library/scenes/library_parts.h"

#include "app/frame/furniture.h"
#include "engine/animation/animator.h"
#include "engine/ui/layouts.h"
#include "media/library/mt_sound_manager.h"
#include "media/library/scenes/filter_sheet.h"
#include "media/services/scenes/player_screen.h"

namespace kiro::media {
namespace {

/// Waits out of sight, then drops into place and bounces.
Animator& AddMoveIn(Object& slides) {
    // A single key holds the slides 40 units above their place. Both grids show less than 15 units
    // of height, so nothing of them peeps in.
    const Clip waiting = Clip{}.Move(slides, {{0, {0, 40}}});
    // The drop starts only 2 units up, where the fade still hides the slides. They then sink 0.35
    // too low, rise 0.12 too high and rest at 0.
    const Clip moveIn =
        Clip{0.9f}
            .Fade(slides, {{0, 0}, {0.25f, 1}})
            .Move(slides, {{0, {0, 2}}, {0.45f, {0, -0.35f}}, {0.7f, {0, 0.12f}}, {0.9f, {0, 0}}});
    // With no blend the clip starts from its own first key, so the 40 units of the waiting pose
    // are not mixed into the fall.
    return slides.Add<Animator>()
        .AddState("Waiting", waiting)
        .AddState("MoveIn", moveIn)
        .AddTransition({.to = "MoveIn", .trigger = "MoveIn", .blend = 0});
}

void AddEffectSounds(Object& scene) {
    Object& object = scene.AddChild("MTSoundManager");
    object.Add<MTSoundManager>();
}

}  // namespace

Object& AddWall(Object& room, LibraryWall& wall, LibraryPager& pager) {
    constexpr float DOTS_ROOM = 50;
    const Rect view = wall.grid.View();
    Object& frame = AddBox(AddFill(room, "Room", {.bottom = DOTS_ROOM}), "Wall", anchor::CENTRE, {0, 0},
                           view.Size() * ART_PER_WORLD_UNIT);
    frame.Add<ScaleToFit>();
    // Shifting by the negative centre puts the middle of the view, not the holder's origin, in the
    // middle of the frame. The film grid's view is centred on y = 6 - 4.5 = 1.5, so it moves down
    // by 150 canvas units.
    Object& units = frame.AddChild("Units", -view.Centre() * ART_PER_WORLD_UNIT).SetScale(ART_PER_WORLD_UNIT);
    pager.holder = units.AddChild("Holder");
    pager.dragMoveDistance = {wall.grid.SlideDistance(), 0, 0};
    // The negative margin makes the blocker reach 250 units past the room on each side, so it
    // covers the strips beside the wall as well.
    pager.ButtonPressBlocker =
        AddFill(room, "ButtonPressBlocker", Margins::All(-LIBRARY_SIDE)).Add<Blocker>();
    pager.mm = wall;

    wall.slidesHolder = pager.holder->AddChild("Slides");
    wall.slidesHolderAnim = AddMoveIn(*wall.slidesHolder);
    wall.DefaultThumbnail = "media/tile/no_picture";
    wall.IndexerLayout = AddPageDots(room, DOTS_ROOM / 2);
    // The pager would follow a finger on the panel too.
    wall.FilterMenu->shown += [&pager](bool shown) { pager.SetEnabled(!shown); };
    return frame;
}

// The first child of the button's face becomes `off`, so the plain symbol has to stand there
// before "On" is added. The result holds references into the scene, not copies.
ViewButton AddViewButton(Object& canvas, std::string name, const Sprite& symbol, int place) {
    Button& button = AddSideButton(canvas, std::move(name), symbol, place);
    button.restingAlpha = 1;
    Object& on = AddFill(FaceOf(button), "On");
    on.Add<Panel>(palette::SUN, Panel::ROUND);
    AddFill(on, "Symbol", Margins::All(SIDE_SYMBOL_RIM)).Add<Image>(symbol);
    AddTick(on);
    on.SetActive(false);
    return {button, button.Owner().Add<CanvasGroup>(), FaceOf(button).Child(0), on};
}

void AddLibraryControls(Object& scene, Object& canvas, LibraryMenu& menu, LibraryWall& wall) {
    AddEffectSounds(scene);
    AddVideoPopUps(scene);
    menu.BlendeForVideoPlayer = AddPlayerOverlay(scene);
    menu.manager = wall;

    Button& back = AddBackButton(canvas);
    back.clicked += Bind(menu, &DefaultMenu::PlayButtonSound);
    back.clicked += Bind(menu, &LibraryMenu::MyBack);

    wall.FilterButton = AddSideButton(canvas, "ShowFilter", "media/cinema/search", 0);
    wall.FilterButton->clicked += Bind(*wall.FilterMenu, &FilterPanel::ShowFilter);

    const ViewButton favourites = AddViewButton(canvas, "ToggleLieblingsfilme", "media/cinema/favourites", 1);
    favourites.button.clicked += Bind(menu, &LibraryMenu::ToggleLieblingsfilme);
    menu.lieblingsCanvasGroup = favourites.group;
    // Mind the crossing: MachLieblingAn takes the face for the unselected state, MachLieblingAus
    // the one for the selected state.
    menu.MachLieblingAn = favourites.off;
    menu.MachLieblingAus = favourites.on;
}

Object& Twinkling(Object& star, Random& random) {
    constexpr float ROUND = 6;
    constexpr float TWINKLE = 1.2f;
    constexpr float SMALLEST = 0.4f;
    // The star shrinks and grows back in the first 1.2 of 6 seconds and rests for the remainder.
    // With random start times, about one star in five is moving at any moment.
    Clip twinkle = Clip{ROUND}
                       .Loop()
                       .PosedAt(ORNAMENT_POSES)
                       .Scale(star, {{0, 1}, {TWINKLE / 2, SMALLEST}, {TWINKLE, 1}, {ROUND, 1}});
    star.Add<Animator>(std::move(twinkle)).startTime = random.Float(0, ROUND);
    star.Add<PixelSteps>().inPlace = true;
    return star;
}

}  // namespace kiro::media
