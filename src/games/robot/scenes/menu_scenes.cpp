/*
 * Builds the two screens that come before a level, the splash and the level selection, both on the
 * same nursery wall with its own camera and canvas. The selection lays its pages side by side in
 * one scrolling strip and fills them with a button for each level, using the level's own data for
 * the picture and the lock. The splash plays its whole entrance, tiles and robot, from a single
 * clip on the canvas. In both, the curtain is added last so that it covers the rest.
 */
#include "app/frame/furniture.h"
#include "app/navigation/scene_names.h"
#include "app/widgets/kiro_puppet.h"
#include "app/widgets/motions.h"
#include "engine/ui/layouts.h"
#include "games/pipe/pipe_game_sound_manager.h"
#include "games/robot/level.h"
#include "games/robot/level_select.h"
#include "games/robot/scenes/scenes.h"
#include "games/robot/splash_screen.h"

namespace kiro::robot {
namespace {

constexpr int PAGES = LAST_OF_PAGE.size();
// Indexed by PageOf(number), so there must be at least as many tones as pages.
constexpr Tone PAGE_TONES[]{tone::SEA, tone::FOREST, tone::BERRY};

/// A wall with stars above a wooden floor, which reaches up to `floorLine` from the screen's middle.
Object& AddNurseryWall(Object& scene, float floorLine) {
    constexpr Vec2 STAR_SPACING{260, 190};
    AddCamera(scene, palette::SKY);
    Object& canvas = AddCanvas(scene);
    for (int row = 0; row < 6; ++row) {
        for (int column = -5; column <= 5; ++column) {
            // Odd rows are shifted by half a column, which staggers the stars, and the lowest row
            // stands half a spacing above the floor. With a floor line of -300, row 1 and column 0
            // give x = 0.5 * 260 = 130 and y = 1.5 * 190 - 300 = -15.
            const Vec2 place =
                Vec2{column + 0.5f * (row % 2), row + 0.5f} * STAR_SPACING + Vec2{0, floorLine};
            AddImage(canvas, "robot/toys/wallpaper_star", anchor::CENTRE, place, 0.7f)
                .SetAngle(column * 40 + row * 25)
                .Get<Image>()
                .color.a = 0.45f;
        }
    }
    // The floor is anchored to the lower half of the screen, and the margin moves its upper edge
    // away from the middle: a floor line of -300 makes a margin of 300, so the floor ends 300
    // units below it.
    Object& floor = canvas.AddChild("Floor").Stretch({{0, 0}, {1, 0.5f}}, {.top = -floorLine});
    floor.Add<Panel>(palette::SAND_SHADE).bottomColor = palette::SAND;
    // The negative margin lets the strip rise 36 units above the floor's upper edge, over the
    // wall.
    floor.AddChild("Skirting").Stretch({{0, 1}, {1, 1}}, {.top = -36}).Add<Panel>(palette::PAPER);
    return canvas;
}

// Covers a level's button with a panel that takes the presses in its place. The
// DizoZodoLockedLevel sits on the button's own object and holds the button, the panel and the
// label, which starts empty. The button must already have a Panel, because the cover copies its
// corner radius.
void AddLock(Button& button, int needed) {
    auto& lock = button.Owner().Add<DizoZodoLockedLevel>();
    lock.coinsNeeded = needed;
    lock.btn = button;
    button.restingAlpha = 1;
    Object& panel = AddFill(button.Owner(), "Lock");
    panel.Add<Panel>(palette::INK_TINT, button.Owner().Get<Panel>().radius);
    // The button under it is off; the lock answers for it.
    auto& press = panel.Add<Button>();
    press.dip = 1;
    press.clicked += Bind(lock, &DizoZodoLockedLevel::Refuse);
    AddImage(panel, "robot/controls/lock", anchor::CENTRE, {0, 42}, 0.85f);
    AddImage(panel, "robot/controls/crystal", anchor::CENTRE, {-104, -66}, 0.55f);
    lock.lockedPanel = panel;
    lock.collectedCoinsLabel = AddText(panel, "", {.size = 52, .color = palette::PAPER, .bold = true},
                                       anchor::CENTRE, {32, -66}, {220, 76});
}

void AddLevelButton(Object& page, DizoZodoLevelSelectMenu& menu, int number, Vec2 size) {
    const Level level = LoadLevel(number);
    const std::string scene = LevelSceneName(number);
    Button& button =
        AddBlankButton(page, "PlayLevel:" + scene, tone::PAPER, anchor::CENTRE, {0, 0}, size, 40);
    button.clicked += Bind(menu, &DizoZodoLevelSelectMenu::PlayLevel, scene);

    Object& face = FaceOf(button);
    // The wide right margin of 110 keeps a column free for the crystals, which are anchored to the
    // right edge of the face.
    Object& window = AddFill(face, "Window", {14, 14, 110, 14});
    window.Add<Panel>(palette::SKY_TINT, 28);
    AddFill(window, "Picture", {64, 12, 14, 12}).Add<Image>("robot/toys/about_" + level.about);

    auto& marks = button.Owner().Add<DizoZodoLevelButton>();
    // The ids and the two image lists belong together by index, so the images must be added in the
    // order of CrystalIdsOf.
    marks.coinIDs = CrystalIdsOf(number);
    for (int i = 0; i < CRYSTALS_PER_LEVEL; ++i) {
        // The offset (1 - i) centres a column of three: at a height of 238 they stand at about 67,
        // 0 and -67. Their scale follows the button too, from about 0.52 at 238 to 0.65 at 300.
        Object& place = AddImage(face, "robot/controls/crystal_place", anchor::RIGHT,
                                 {-56, (1 - i) * size.y * 0.28f}, size.y / 460);
        AddFill(place, "Found").Add<Image>("robot/controls/crystal");
        marks.coinImageBGs.emplace_back(place);
        // Child 0 is the "Found" picture added just above, so nothing may be put into the place
        // before it.
        marks.coinImages.emplace_back(place.Child(0));
    }
    if (level.crystalsNeeded > 0) AddLock(button, level.crystalsNeeded);

    // Added after the lock and to the same parent, so the number stays readable on a locked level.
    Object& badge = AddBox(button.Owner(), "Number", anchor::TOP_LEFT, {42, -42}, {100, 100});
    badge.Add<Panel>(PAGE_TONES[PageOf(number)].face, Panel::ROUND).shadow = SHADOW;
    AddFill(badge, "Text")
        .Add<Label>(std::to_string(number), TextStyle{.size = 58, .color = palette::PAPER, .bold = true});
}

void AddPages(Object& canvas, DizoZodoLevelSelectMenu& menu) {
    constexpr float WIDTH = DizoZodoLevelSelectMenu::PAGE_WIDTH;
    constexpr int COLUMNS = 3;
    Object& view = AddFill(canvas, "Pages");
    Object& content = view.AddChild("Content");
    content.pivot = anchor::LEFT;
    // The content reaches beyond the view's right edge by one page width for each page after the
    // first. Its left edge lies on the view's, so the first page is the one in sight at the start.
    content.Fill({.right = -(PAGES - 1) * WIDTH});
    menu.ContentBugFix = view;
    menu.scrollRectTransform = content;
    menu.scrollRect = view.Add<ScrollView>();
    menu.scrollRect->content = content;
    menu.scrollRect->horizontal = true;
    menu.scrollRect->vertical = menu.scrollRect->inertia = false;

    int number = 1;
    for (int index = 0; index < PAGES; ++index) {
        // True from seven levels on, since number is still the page's first level here: levels 1
        // to 7 give 7 - 1 = 6, and 1 to 6 give only 5. Three rows need lower cells and smaller
        // gaps to fit.
        const bool threeRows = LAST_OF_PAGE[index] - number >= 2 * COLUMNS;
        const Vec2 cell{440, threeRows ? 238 : 300};
        // Pages are placed from the middle of the content: with three of them the offsets are
        // -WIDTH, 0 and WIDTH, which puts the first in the middle of the view.
        Object& page =
            AddBox(content, "Page", anchor::CENTRE, {(index - (PAGES - 1) / 2.f) * WIDTH, -60}, {});
        page.Add<Grid>(COLUMNS, cell, Vec2{40, threeRows ? 32 : 44});
        // The number runs on from page to page, so LAST_OF_PAGE must ascend; each level then gets
        // exactly one button.
        for (; number <= LAST_OF_PAGE[index]; ++number) AddLevelButton(page, menu, number, cell);
    }
}

}  // namespace

void BuildLevelSelect(Object& scene) {
    // The menu comes first because the level buttons and the back button are bound to it.
    auto& menu = AddScreen<DizoZodoLevelSelectMenu>(scene, scene_name::GAMES_HUB);
    scene.AddChild("Sounds").Add<pipe::PipeGameSoundManager>();
    Object& canvas = AddNurseryWall(scene, -300);
    AddImage(canvas, "robot/toys/bunting", anchor::TOP_RIGHT, {-310, -55});
    AddImage(canvas, "robot/toys/rug", anchor::CENTRE, {0, -490}, 1.05f);
    AddPages(canvas, menu);
    menu.dots = AddPageDots(canvas);

    Object& heading = AddHeading(canvas, "Roboterspiel", 600).Owner();
    Object& robot = AddImage(heading, "app/cast/robot", anchor::LEFT, {-70, -70}, 0.62f);
    Sway(robot, 4, 2.4f);
    AddBackButton(canvas, menu);
    menu.Blende = AddBlende(canvas);
}

void BuildSplash(Object& scene) {
    Object& canvas = AddNurseryWall(scene, -170);
    AddImage(canvas, "robot/toys/window", anchor::CENTRE, {-660, 130}, 1.15f);
    AddImage(canvas, "robot/toys/shelf", anchor::CENTRE, {690, 330});
    AddImage(canvas, "robot/toys/rug", anchor::CENTRE, {0, -350});
    AddImage(canvas, "robot/toys/castle", anchor::CENTRE, {590, -340}, 1.25f);
    AddImage(canvas, "robot/toys/heap", anchor::CENTRE, {-690, -420});
    AddLivingKiro(canvas, {-310, -390}, 135, &KiroPuppet::Waving);

    Object& title = AddCard(canvas, "Title", anchor::CENTRE, {0, 330}, {820, 190});
    AddFill(title, "Text")
        .Add<Label>("Roboterspiel", TextStyle{.size = 116, .color = palette::INK, .bold = true});
    Clip entrance{3};
    // Serves as both delay and place: the steps 0, 0.25, 0.5 and 0.75 put the tiles at x = -225,
    // -75, 75 and 225 and let them pop up from left to right.
    float at = 0;
    for (const char* command : {"forward", "left", "jump", "right"}) {
        Object& tile = AddImage(canvas, std::string{"robot/controls/"} + command, anchor::CENTRE,
                                {at * 600 - 225, 130}, 0.85f);
        entrance.Scale(tile, {{0.3f + at, 0}, {0.55f + at, 1.2f}, {0.7f + at, 1}});
        at += 0.25f;
    }
    Object& robot = AddImage(canvas, "app/cast/robot", anchor::CENTRE, {130, -410}, 1.5f);
    // Tiles and robot share one clock. The robot comes in from the right by 1.1 seconds and waits
    // until 1.5, just after the last tile has settled at 0.75 + 0.7 = 1.45, then hops 90 units up
    // and lands at 2.1. A change to the tiles' timing has to keep this in step.
    canvas.Add<Animator>(
        entrance
            .Move(robot, {{0, {1300, 0}}, {1.1f, {0, 0}}, {1.5f, {0, 0}}, {1.8f, {0, 90}}, {2.1f, {0, 0}}})
            .Turn(robot, {{0.8f, -5}, {1.15f, 7}, {1.5f, 0}}));
    canvas.Add<AudioSource>(AudioClip{"robot/game/hello"}).playOnStart = true;

    auto& splash = canvas.Add<DizoZodoSplashScreen>();
    splash.isSplashScreenScene = true;
    AddBackButton(canvas).clicked += Bind(splash, &DizoZodoSplashScreen::Back);
    splash.cg = AddBlende(canvas);
}

}  // namespace kiro::robot
