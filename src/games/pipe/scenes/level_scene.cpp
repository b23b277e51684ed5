/*
 * Builds the level scene: the board, the shelf of counters to its right, and the level sign,
 * restart button and Kiro to its left. The menu is made early because buttons bind to it; the
 * level manager is then handed the menu, the pieces' holder, the toolbar and Kiro's animator.
 * Things outside the board are placed in canvas units, while cells, pieces and grid use the
 * board's own units, and one scale joins the two. The done panel is built last, over the shelf.
 */
#include "app/navigation/scene_names.h"
#include "app/widgets/confetti.h"
#include "app/widgets/kiro_puppet.h"
#include "app/widgets/motions.h"
#include "games/pipe/board/board_space.h"
#include "games/pipe/board/pipe_game_ingame_controller.h"
#include "games/pipe/board/pipe_game_toolbar.h"
#include "games/pipe/menus/pipe_game_menu.h"
#include "games/pipe/scenes/cave.h"
#include "games/pipe/scenes/piece_effects.h"
#include "games/pipe/scenes/pieces.h"
#include "games/pipe/scenes/scenes.h"

namespace kiro::pipe {
namespace {

// In canvas units from the middle of the screen.
constexpr float CELL = 150;
constexpr float FRAME_RIM = 28;
constexpr Vec2 BOARD_CENTRE{-40, 0};
// The extra 14 goes into the height alone. SHELF takes its height from here, so both frames stay
// equally tall.
constexpr Vec2 BOARD_FRAME{COLUMNS * CELL + 2 * FRAME_RIM, ROWS* CELL + 2 * FRAME_RIM + 14};
constexpr Vec2 SHELF_CENTRE{775, 0};
constexpr Vec2 SHELF{340, BOARD_FRAME.y};
constexpr float SIDE_X = -812;

// What one slot of the shelf hands out. The rotation is in degrees and belongs to the slot, so a
// bend needs four entries.
struct Counter {
    PipeShape shape;
    int rotation;
};

/// Two to a row. The bends make a ring, and the junctions face each other.
constexpr Counter COUNTERS[] = {{LINE, 0},     {LINE, 90},   {CURVE, 90},  {CURVE, 180},
                                {CURVE, 0},    {CURVE, 270}, {TCROSS, 90}, {TCROSS, 270},
                                {TCROSS, 180}, {TCROSS, 0},  {CROSS, 0},   {BRIDGE, 0}};

Object& AddFrame(Object& canvas, std::string name, Vec2 centre, Vec2 size) {
    // The offset shifts the frame's picture and with it whatever is placed inside. AddToolbar adds
    // {-3, 9} to its slots to cancel it, so change both together.
    Object& frame = AddBox(canvas, std::move(name), anchor::CENTRE, centre + Vec2{3, -9}, size);
    frame.Add<Image>("pipe/cave/frame", Image::Fit::STRETCH);
    return frame;
}

/// The board's own space, with its cells.
Object& AddBoard(Object& canvas) {
    constexpr float SCALE = CELL / CELL_SIZE;
    AddFrame(canvas, "Frame", BOARD_CENTRE, BOARD_FRAME);
    // The board's origin need not be the middle of its area, so the scaled centre is subtracted to
    // bring that middle onto BOARD_CENTRE. At a scale of 100, an area centre of {2, 1} would put
    // the origin at {-240, -100}.
    Object& board = canvas.AddChild("Board", BOARD_CENTRE - BoardArea().Centre() * SCALE).SetScale(SCALE);
    for (int column = 1; column <= COLUMNS; ++column) {
        for (int row = 1; row <= ROWS; ++row) AddSprite(board, "pipe/pieces/cell", CellPosition(column, row));
    }
    return board;
}

Object& AddGridOverlay(Object& board) {
    constexpr float THICKNESS = 0.05f;
    const Rect area = BoardArea();
    Object& grid = board.AddChild("Grid");
    const auto addLine = [&](Vec2 centre, Vec2 size) {
        AddBox(grid, "Line", anchor::CENTRE, centre, size).Add<Panel>(WHITE.WithAlpha(0.35f));
    };
    // Both loops begin one cell in and stop before the far edge, so lines lie between cells and
    // not on the rim.
    for (float x = area.min.x + CELL_SIZE; x < area.max.x; x += CELL_SIZE)
        addLine({x, area.Centre().y}, {THICKNESS, area.Size().y});
    for (float y = area.min.y + CELL_SIZE; y < area.max.y; y += CELL_SIZE)
        addLine({area.Centre().x, y}, {area.Size().x, THICKNESS});
    // As a child of the grid, the mark is shown and hidden with it. The grid has no offset of its
    // own, so a cell's position in the board's units also holds for the mark.
    AddSprite(grid, "pipe/pieces/aim", {0, 0}, palette::SUN).Add<Aim>();
    grid.SetActive(false);
    return grid;
}

PipeGameToolbarItem& AddCounter(Object& shelf, const Counter& counter, Vec2 position) {
    constexpr float SIZE = 142;
    constexpr float PICTURE_SCALE = 64;
    Object& slot = AddBox(shelf, "Slot", anchor::CENTRE, position, Vec2{SIZE});
    AddSprite(slot, "pipe/pieces/cell").SetScale(PICTURE_SCALE);

    Object& object = AddFill(slot, "PipeGameToolbarItem");
    auto& item = object.Add<PipeGameToolbarItem>(counter.shape, counter.rotation);
    AddPiecePicture(object, counter.shape, counter.rotation).SetScale(PICTURE_SCALE);
    Object& badge = AddBox(object, "Count", anchor::BOTTOM_RIGHT, {-24, 24}, {50, 50});
    badge.Add<Panel>(palette::CORAL_SHADE, Panel::ROUND).shadow = SHADOW;
    item.counterText =
        badge.AddChild("Text").Add<Label>("", TextStyle{.size = 38, .color = WHITE, .bold = true});
    // Uses the press and not the click, so that a drag can begin while the finger is still down.
    // The reference to the item holds because item and button sit on the same object.
    object.Add<Button>().pressed += [&item](const Pointer& pointer) { item.OnPointerDown(pointer.finger); };
    return item;
}

PipeGameToolbar& AddToolbar(Object& canvas, Object& tilesHolder) {
    constexpr Vec2 SPACING{142, 148};
    Object& shelf = AddFrame(canvas, "Toolbar", SHELF_CENTRE, SHELF);
    auto& toolbar = shelf.Add<PipeGameToolbar>();
    toolbar.tilesHolder = tilesHolder;
    for (int i = 0; const Counter& counter : COUNTERS) {
        // Fills the rows from the top, left before right. For i = 5 this is {1, -2} + {-0.5, 2.5}
        // = {0.5, 0.5}, which the next line turns into {71, 74} + {-3, 9} = {68, 83}. Twelve
        // counters make six rows, from 2.5 down to -2.5; another count needs another start value
        // to stay centred.
        const Vec2 slot = Vec2{i % 2, -(i / 2)} + Vec2{-0.5f, 2.5f};
        toolbar.allItems.emplace_back(AddCounter(shelf, counter, slot * SPACING + Vec2{-3, 9}));
        ++i;
    }
    return toolbar;
}

Animator& AddWatchingKiro(Object& canvas) {
    constexpr Vec2 FEET{SIDE_X, -400};
    AddImage(canvas, "pipe/cave/ledge", anchor::CENTRE, FEET - Vec2{0, 28}, 0.8f);
    KiroPuppet& kiro = AddKiroPuppet(canvas, FEET, 84);
    return kiro.Owner()
        .Add<Animator>()
        .AddState("Watch", kiro.Standing())
        .AddTriggered("Win", kiro.Cheering());
}

// Returns the empty label under the fixed word; the menu writes the number into it when its screen
// starts.
Label& AddLevelSign(Object& canvas) {
    Object& sign = AddCard(canvas, "Level", anchor::CENTRE, {SIDE_X, 190}, {220, 170}, palette::SAND_TINT);
    AddText(sign, "Level", {.size = 40, .color = palette::EARTH}, anchor::TOP, {0, -42}, {200, 56});
    return AddText(sign, "", {.size = 88, .color = palette::INK, .bold = true}, anchor::BOTTOM, {0, 62},
                   {200, 116});
}

/// It takes the toolbar's place, so that the finished pipes stay in view.
CanvasGroup& AddDonePanel(Object& canvas, PipeGameMenu& menu) {
    constexpr float NEXT_DELAY = 0.1f;
    Object& panel = AddCard(canvas, "Geschafft", anchor::CENTRE, SHELF_CENTRE, SHELF - Vec2{0, 10});
    panel.Add<Blocker>();
    Object& level = AddFill(panel, "LevelDone");
    // The middle star comes last so that it lies over its neighbours. They sit at x = -98 and 98,
    // 60 units lower and smaller.
    for (const float side : {-1.f, 1.f, 0.f}) {
        Object& star = AddImage(level, "app/scenery/white_star", anchor::CENTRE,
                                {side * 98, 290 - 60 * std::abs(side)}, side == 0 ? 1.25f : 0.85f);
        star.Get<Image>().color = side == 0 ? palette::SUN : palette::AMBER;
        // Start times of 0 for the left star, 0.5 for the middle and 1 for the right put the outer
        // two half a clip apart, so they lean in opposite directions.
        InPixelSteps(star).Add<Animator>(Clip{2}.Loop().Turn(star, {{0, -8}, {1, 8}, {2, -8}})).startTime =
            (side + 1) / 2;
    }
    AddText(level, "Geschafft!", {.size = 54, .color = palette::INK, .bold = true}, anchor::CENTRE, {0, 60},
            {320, 90});
    menu.levelDone = level;

    Object& all = AddFill(panel, "AllDone");
    Object& cup = AddImage(all, "pipe/cave/trophy", anchor::CENTRE, {0, 250}, 0.95f);
    InPixelSteps(cup).Add<Animator>(Clip{1.6f}.Loop().Scale(cup, {{0, 1}, {0.8f, 1.08f}, {1.6f, 1}}));
    AddText(all, "Alle Level geschafft!", {.size = 46, .color = palette::INK, .bold = true}, anchor::CENTRE,
            {0, 40}, {320, 130});
    // Starts hidden; ShowGeschafft later sets both contents, so that one of them shows at a time.
    all.SetActive(false);
    menu.allDone = all;

    Button& next =
        AddRoundButton(panel, "Next", "arrow_forward", tone::FOREST, anchor::CENTRE, {0, -200}, 240);
    next.clicked += Bind(menu, &PipeGameMenu::Next, NEXT_DELAY);
    InPixelSteps(next.Owner())
        .Add<Animator>(Clip{1.2f}.Loop().Scale(next.Owner(), {{0, 1}, {0.6f, 1.07f}, {1.2f, 1}}));
    // Tied to the event and not to the panel, so the confetti flies a second time when the last
    // level raises the event again.
    menu.finished += Bind(AddConfetti(canvas), &ParticleEmitter::Play);
    return panel.Add<CanvasGroup>();
}

}  // namespace

void BuildLevel(Object& scene) {
    constexpr float RESTART_DELAY = 0.1f;
    Object& canvas = AddCanvas(scene);
    AddCave(canvas);
    auto& menu = AddPipeScreen<PipeGameMenu>(scene, canvas, scene_name::PIPE_GAME);
    menu.level = AddLevelSign(canvas);
    AddRoundButton(canvas, "Reload", "replay", tone::SEA, anchor::CENTRE, {SIDE_X, -10}).clicked +=
        Bind(menu, &PipeGameMenu::Reload, RESTART_DELAY);

    Object& board = AddBoard(canvas);
    auto& manager = board.Add<PipeLevelManager>();
    SetPieceTemplates(manager);
    manager.menu = menu;
    manager.TilesHolder = board.AddChild("Pieces");
    // Reads the holder set in the line before, so the order of these two matters.
    manager.toolbar = AddToolbar(canvas, *manager.TilesHolder);
    manager.KiroAnim = AddWatchingKiro(canvas);
    board.Add<PipeGameIngameController>().GridHolder = AddGridOverlay(board);
    // Comes after the toolbar so that the panel is drawn over the shelf.
    menu.geschafftcg = AddDonePanel(canvas, menu);
}

}  // namespace kiro::pipe
