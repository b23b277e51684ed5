/*
 * Builds the level select scene, where pages of signs slide along fixed rails between two rock
 * walls. Later objects are drawn over earlier ones, so the pages come first, then the walls that
 * hide their ends, then heading, buttons and notice. The manager and the pager sit on the same
 * object and work on the same slides' holder: one fills it with signs, the other moves it. The
 * manager also borrows the menu's preloader, so it is connected only after the menu has been made.
 */
#include "app/navigation/scene_names.h"
#include "app/widgets/kiro_puppet.h"
#include "app/widgets/motions.h"
#include "engine/graphics/sprite_renderer.h"
#include "games/pipe/menus/level_ui.h"
#include "games/pipe/menus/pipe_game_level_select_menu.h"
#include "games/pipe/menus/pipe_game_manager.h"
#include "games/pipe/scenes/cave.h"
#include "games/pipe/scenes/scenes.h"

namespace kiro::pipe {
namespace {

/// Canvas units to one unit of the pages.
constexpr float PAGE_SCALE = 64;
/// From the middle of the screen to the rock walls, behind which the pages slide away.
constexpr float OPENING = 640;

// Serves both the open and the locked look, so the number stands in the same spot on either.
Label& AddNumber(Object& sign, Color color) {
    return AddText(sign, "", {.size = 140, .color = color, .bold = true}, anchor::CENTRE, {-62, -34},
                   {280, 190});
}

// The template for the manager's pooled tiles. Its labels stay empty here; the manager gives a
// tile its level data and its place when it adds a page.
void BuildLevelSign(Object& tile) {
    auto& level = tile.Add<LevelUI>();
    // Scales the sign from picture units down to page units. Its children are laid out in picture
    // units and shrink with it.
    Object& sign = AddImage(tile, "pipe/cave/sign_open").SetScale(1 / ART_PER_WORLD_UNIT);
    sign.name = "StartLevel";
    level.NumberUnlocked = AddNumber(sign, palette::INK);
    level.LockedImage = AddFill(sign, "Locked");
    level.LockedImage->Add<Image>("pipe/cave/sign_locked");
    // Lies inside the locked picture, so the two are shown and hidden together.
    level.NumberLocked = AddNumber(*level.LockedImage, palette::STONE_TINT);
    level.LastPlayedFlag = AddImage(sign, "app/cast/kiro_face", anchor::TOP, {0, -72}, 0.74f);
    level.SolvedMark = AddImage(sign, "pipe/cave/solved", anchor::TOP_LEFT, {46, -112}, 0.8f);
    level.PlayButton = sign.Add<Button>();
    level.PlayButton->restingAlpha = 1;
    level.PlayButton->clicked += Bind(level, &LevelUI::StartLevel);
}

void AddRails(Object& space) {
    for (float y : PipeGameManager::ROW_HEIGHTS) {
        // The opening reaches 640 / 64 = 10 units to either side, so the outermost rails, centred
        // at 12, lie beyond its edges. They hang on the space itself and stay put while the pages
        // move.
        for (float x : {-12.f, -6.f, 0.f, 6.f, 12.f}) AddSprite(space, "pipe/cave/rail", {x, y});
    }
}

PipeGameManager& AddPages(Object& canvas) {
    Object& space = canvas.AddChild("Pages", Vec2{0, -36}).SetScale(PAGE_SCALE);
    AddRails(space);
    // The entrance moves this object and swiping moves the slides inside it, so the two motions
    // add up and do not overwrite each other.
    Object& entry = space.AddChild("Entry");

    auto& manager = space.Add<PipeGameManager>();
    manager.levelUITemplate = BuildLevelSign;
    manager.slidesHolder = entry.AddChild("Slides");
    manager.slidesHolderAnim = entry.Add<Animator>().AddState("Rest").AddTriggered(
        "MoveIn",
        Clip{0.9f}.Easing(Ease::OUT).Move(entry, {{0, {PipeGameManager::PAGE_WIDTH, 0}}, {0.9f, {0, 0}}}));
    manager.IndexerLayout = AddPageDots(canvas, 26);

    auto& pager = space.Add<PipeGameInputController>();
    pager.mm = manager;
    pager.holder = manager.slidesHolder;
    // Has to match the distance between pages. AddSlide puts the same place on the next page three
    // columns further on, which is 3 * 18 / 3 = 18 units.
    pager.dragMoveDistance = {PipeGameManager::PAGE_WIDTH, 0, 0};
    pager.ButtonPressBlocker = AddFill(canvas, "Blocker").Add<Blocker>();
    return manager;
}

/// `side` is -1 for the left one and 1 for the right one.
void AddWall(Object& canvas, float side) {
    constexpr Vec2 FACE{420, 540};
    constexpr float ROCK_DEPTH = 1200;
    constexpr float HEIGHT = 4 * FACE.y;
    Object& wall = canvas.AddChild("Wall", Vec2{side * OPENING, 0});
    // The wall is laid out as the left one, with the opening's edge at x = 0 and rock at negative
    // x. A scale of -1 mirrors it for the right side.
    wall.localScale.x = -side;
    // Reaches from -1410 to -210, so its inner edge is tucked behind the wall pictures, which are
    // centred on -210.
    AddBox(wall, "Rock", anchor::CENTRE, {-FACE.x / 2 - ROCK_DEPTH / 2, 0}, {ROCK_DEPTH, HEIGHT})
        .Add<Panel>(palette::EARTH);
    // Covers everything from the opening's edge outwards, so a sign that has slid behind the rock
    // takes no touches.
    wall.Add<Blocker>(Rect{{-ROCK_DEPTH, -HEIGHT / 2}, {0, HEIGHT / 2}});
    // Stacks four pictures, centred at -810, -270, 270 and 810.
    for (float y = (FACE.y - HEIGHT) / 2; y < HEIGHT / 2; y += FACE.y)
        AddImage(wall, "pipe/cave/wall", anchor::CENTRE, {-FACE.x / 2, y});
    AddImage(wall, "pipe/cave/fossil", anchor::CENTRE, {-190, side > 0 ? -330 : 130});
    AddImage(wall, "pipe/cave/fossil", anchor::CENTRE, {-500, -160 * side}, 0.8f).SetAngle(120);
}

Animator& AddResetNotice(Object& canvas) {
    Object& notice = AddCard(canvas, "Notice", anchor::TOP_RIGHT, {-142, -340}, {256, 250});
    // A square turned on its corner: half its diagonal is about 31 units and its centre lies 6
    // below the card's edge, so a tip of about 25 units sticks out at the top.
    AddBox(notice, "Tip", anchor::TOP, {37, -6}, {44, 44}).SetAngle(45).Add<Panel>(palette::PAPER, 6);
    AddText(notice, "Du warst schon weiter? Hier stellst du dein Level ein.",
            {.size = 33, .color = palette::INK, .lineSpacing = 1.15f}, anchor::CENTRE, {0, 0}, {226, 230});
    // It bobs slowly, and so in whole pixels, on the cave's beats.
    return InPixelSteps(notice)
        .Add<Animator>()
        .AddState("Hidden", Clip{}.Fade(notice, {{0, 0}}))
        .AddTriggered("Activate", Clip{1.6f}
                                      .Loop()
                                      .PosedAt(POSES_PER_SECOND)
                                      .Fade(notice, {{0, 1}})
                                      .Move(notice, {{0, {0, 0}}, {0.8f, {0, 12}}, {1.6f, {0, 0}}}));
}

}  // namespace

void BuildLevelSelect(Object& scene) {
    Object& canvas = AddCanvas(scene);
    AddCave(canvas);
    AddLantern(canvas, 520, 130);
    AddBat(canvas, anchor::TOP, {-500, -100});
    PipeGameManager& manager = AddPages(canvas);
    AddWall(canvas, -1);
    AddWall(canvas, 1);
    AddImage(canvas, "pipe/cave/ledge", anchor::CENTRE, {-790, -410}, 0.9f);
    AddGreetingKiro(canvas, {-800, -380}, 88);
    AddHeading(canvas, "Röhrenspiel", 560);

    auto& menu = AddPipeScreen<PipeGameLevelSelectMenu>(scene, canvas, scene_name::GAMES_HUB);
    // The manager opens the blende once its pages stand, so it needs the very preloader that the
    // menu closes.
    manager.preloader = menu.m_preloader;
    menu.ResetNotificationAnim = AddResetNotice(canvas);
    AddRoundButton(canvas, "ShowInfo", "info", tone::SEA, anchor::TOP_RIGHT, Vec2{-CORNER_INSET}).clicked +=
        Bind(menu, &PipeGameLevelSelectMenu::ShowInfo);
}

}  // namespace kiro::pipe
