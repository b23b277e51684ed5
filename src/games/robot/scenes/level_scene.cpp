/*
 * Puts a level's scene together: the room with the robot first, then one complete menu canvas for
 * each of three screen shapes. The three canvases steer the same robot and frame the same main
 * camera, so they are built inactive and handed to the DizoZodoResolutionManager together. Within
 * a canvas the trays and commands are placed first, because the space they leave decides the box
 * in which the board is shown. The other controls, the hints, the end card and the curtain are
 * then stacked over them.
 */
#include "app/frame/furniture.h"
#include "app/widgets/kiro_puppet.h"
#include "engine/ui/layouts.h"
#include "games/robot/coin_manager.h"
#include "games/robot/scenes/board.h"
#include "games/robot/scenes/camera_rig.h"
#include "games/robot/scenes/registers.h"
#include "games/robot/scenes/scenes.h"
#include "games/robot/screens.h"
#include "games/robot/tutorial.h"

namespace kiro::robot {
namespace {

using Mode = DizoZodoMenu::ResolutionMode;

constexpr float PLAYBACK_SPEED = 1.2f;
/// Between the trays, and from them to the screen's edge.
constexpr float GAP = 30;
// On both phone shapes the trays stand one above the other at the right edge, and this fixes their
// width however many slots a level has.
constexpr int SIDE_COLUMNS = 4;
constexpr Vec2 PLAY_BUTTON{210, 220};
/// What the back control and the counter take of the screen's top.
constexpr float HEADROOM = 130;

/// Puts an object's own corner or edge `offset` away from the same point of its parent.
Object& Dock(Object& object, Vec2 point, Vec2 offset) {
    // Pivot and anchor are the same point, so an offset of {-GAP, -GAP} at TOP_RIGHT leaves 30
    // units to both edges. The object keeps the size it already has, so that must be set before
    // docking.
    object.pivot = point;
    return object.Place(point, offset, object.size);
}

/// Gives what the controls leave of the screen for the board.
Margins AddControls(Object& canvas, DizoZodoMenu& menu, const Level& level, Mode mode) {
    // On the IPAD layout a register gets as many columns as slots and so becomes a single row;
    // elsewhere it wraps after four, and 10 slots make 3 rows. A level must have an entry in slots
    // for both registers, since at() throws otherwise.
    const auto addRegister = [&](int index) -> Object& {
        const int slots = level.slots.at(index);
        return AddRegister(canvas, menu, index, slots, mode == Mode::IPAD ? slots : SIDE_COLUMNS);
    };
    Object& main = addRegister(DizoZodoMenu::MAIN_REGISTER);
    Object& function = addRegister(DizoZodoMenu::FUNCTION_REGISTER);
    Object& commands = AddCommands(canvas, menu, mode == Mode::IPHONEX ? 2 : TILE_TYPES);
    // The height at which something may stand above the command card, with a gap below the card
    // and one above it. A single row of commands is 210 high, which gives 270.
    const float aboveCommands = commands.size.y + 2 * GAP;

    if (mode == Mode::IPAD) {
        Dock(commands, anchor::BOTTOM, {0, GAP});
        // Each tray moves aside by half of the other's width plus half a gap, which centres the
        // pair. With 8 and 4 slots the widths are 956 and 492, so the centres lie at -261 and 493,
        // and the pair reaches from -739 to 739 with 30 units between.
        Dock(main, anchor::BOTTOM, {-(function.size.x + GAP) / 2, aboveCommands});
        Dock(function, anchor::BOTTOM, {(main.size.x + GAP) / 2, aboveCommands});
        // Both trays are one row high here, so the height of the main one stands for both. The
        // margins run left, top, right, bottom.
        return {GAP, HEADROOM, GAP, aboveCommands + main.size.y + GAP};
    }
    Dock(main, anchor::TOP_RIGHT, {-GAP, -GAP});
    Dock(function, anchor::TOP_RIGHT, {-GAP, -main.size.y - 2 * GAP});
    Dock(commands, anchor::BOTTOM_LEFT, {mode == Mode::IPHONE ? 3 * GAP : GAP, GAP});
    // Both trays are four cells wide, so the main one's width of 492 serves for both and the
    // column takes 552 with its gaps. The bottom or the left margin below then depends on whether
    // the commands lie in a row or stand in two columns.
    const float right = main.size.x + 2 * GAP;
    return mode == Mode::IPHONE ? Margins{GAP, HEADROOM, right, aboveCommands}
                                : Margins{commands.size.x + 2 * GAP, HEADROOM, right, GAP};
}

void AddPlayButton(Object& canvas, DizoZodoMenu& menu, Mode mode) {
    Object& play = canvas.AddChild("Play");
    play.size = PLAY_BUTTON;
    Dock(play, anchor::BOTTOM_RIGHT, {mode == Mode::IPAD ? -2 * GAP : -170, GAP - 10});
    play.Add<Image>("robot/controls/play");
    play.Add<Button>().clicked += Bind(menu, &DizoZodoMenu::Play);
    // The stop picture is a child that covers the play picture, so one button with one handler
    // serves for both; the menu holds the child to switch between them.
    menu.StopButtonImage = AddFill(play, "Stop");
    menu.StopButtonImage->Add<Image>("robot/controls/stop");
}

void AddCrystalCounter(Object& canvas, DizoZodoMenu& menu) {
    Object& counter = AddBox(canvas, "Crystals", anchor::TOP_LEFT, {380, -CORNER_INSET + 10}, {290, 92});
    counter.Add<Panel>(palette::PAPER, Panel::ROUND).shadow = SHADOW;
    menu.CollectedCrystalsImage =
        AddFill(counter, "Fill", Margins::All(9)).Add<Panel>(palette::SUN_TINT, Panel::ROUND);
    AddImage(counter, "robot/controls/crystal", anchor::LEFT, {52, 4}, 0.95f);
    menu.CollectedCrystalsLabel = AddText(counter, "", {.size = 56, .color = palette::INK, .bold = true},
                                          anchor::CENTRE, {40, 0}, {180, 84});
}

// Chains the level's hints: the first starts by itself, and each later one is set as nextTutorial
// of the one before. The last keeps no successor, and a level without hints gets no layer at all.
void AddTutorial(Object& canvas, const Level& level) {
    constexpr float BETWEEN_HINTS = 0.05f;
    Ref<DizoZodoTutorial> previous;
    for (const Level::Hint& hint : level.hints) {
        CanvasGroup& layer = AddDialogLayer(canvas, "Tutorial");
        layer.Owner().Get<Panel>().color.a = 0.35f;
        auto& tutorial = layer.Owner().Add<DizoZodoTutorial>();
        tutorial.cg = layer;
        tutorial.autostart = !previous;
        // The first hint comes as the curtain opens, before a program can be run.
        tutorial.delay = previous ? BETWEEN_HINTS : CURTAIN_SECONDS;
        if (previous) previous->nextTutorial = tutorial;
        previous = tutorial;

        Object& card = AddCard(layer.Owner(), "Card", anchor::CENTRE, {0, 40}, {1100, 700});
        AddFill(card, "Sky", {24, 24, 24, 230}).Add<Panel>(palette::SKY_TINT, 28);
        AddImage(card, "robot/toys/hint_" + hint.picture, anchor::TOP, {0, -245}, 1.5f);
        AddText(card, hint.text, {.size = 50, .color = palette::INK}, anchor::BOTTOM, {0, 155}, {1000, 130});
        AddRoundButton(card, "Hide", "check", tone::FOREST, anchor::BOTTOM, {0, -10}, 170).clicked +=
            Bind(tutorial, &DizoZodoTutorial::Hide);
    }
}

void BuildEndCardCrystal(Object& place) {
    place.size = {150, 180};
    place.Add<Image>("robot/controls/crystal_place");
    Object& found = AddFill(place, "Found");
    found.Add<Image>("robot/controls/crystal");
    // The crystals pop up one after another, a quarter of a second apart: the third starts at 0.5,
    // overshoots to 1.3 at 0.8 and settles at 1. The index is read while building, so the place
    // must already stand among its siblings.
    const float start = 0.25f * place.SiblingIndex();
    found.Add<Animator>(
        Clip{start + 0.5f}.Scale(found, {{start, 0}, {start + 0.3f, 1.3f}, {start + 0.5f, 1}}));
}

void AddEndCard(Object& canvas, DizoZodoMenu& menu) {
    menu.LevelEndCard = AddDialogLayer(canvas, "LevelEndCard");
    Object& layer = menu.LevelEndCard->Owner();
    layer.Get<Panel>().color.a = 0.25f;
    Object& card = AddCard(layer, "Card", anchor::CENTRE, {0, 40}, {1160, 540});
    AddFill(card, "Sky", {24, 24, 24, 130}).Add<Panel>(palette::SKY_TINT, 28);
    AddText(card, "Geschafft!", {.size = 88, .color = palette::INK, .bold = true}, anchor::TOP, {0, -105},
            {560, 130});
    AddLivingKiro(card, {-400, -120}, 92, &KiroPuppet::Cheering);
    Object& robot = AddImage(card, "app/cast/robot", anchor::CENTRE, {410, -120}, 1.05f);
    robot.Add<Animator>(Clip{0.9f}.Loop().Turn(robot, {{0, -5}, {0.45f, 5}, {0.9f, -5}}));

    // The row stays empty here. The label gets the function that builds one crystal and the holder
    // to fill, and the Stack sets the crystals side by side.
    auto& crystals = card.Add<DizoZodoCoinsLabel>();
    crystals.CoinTemplate = BuildEndCardCrystal;
    crystals.coinHolder = AddBox(card, "Crystals", anchor::CENTRE, {0, -10}, {0, 180});
    crystals.coinHolder->Add<Stack>(Stack::Direction::ACROSS, 6);

    AddRoundButton(card, "LevelSelect", "grid_view", tone::SEA, anchor::BOTTOM, {-270, 0}, 170).clicked +=
        Bind(menu, &DizoZodoMenu::LevelSelect);
    AddRoundButton(card, "NextLevel", "play_arrow", tone::FOREST, anchor::BOTTOM, {270, 0}, 210).clicked +=
        Bind(menu, &DizoZodoMenu::NextLevel);
    AddRoundButton(card, "SameLevel", "replay", tone::AMBER, anchor::BOTTOM, {-10, 0}, 170).clicked +=
        Bind(menu, &DizoZodoMenu::SameLevel);
}

Object& AddLayout(Object& scene, DizoZodoController& robot, const Level& level, Mode mode) {
    Object& canvas = AddCanvas(scene, "Menu");
    canvas.SetActive(false);
    auto& menu = canvas.Add<DizoZodoMenu>();
    menu.robo = robot;
    menu.playbackSpeed = PLAYBACK_SPEED;

    // AddControls runs before the box is made, as its margins are the box's argument, so the trays
    // come earlier among the canvas's children than the board's box.
    FrameBoardIn(AddFill(canvas, "Board", AddControls(canvas, menu, level, mode)), level);
    AddCrystalCounter(canvas, menu);
    // From here on the order of the calls is the order of stacking. The blocker lies over trays
    // and commands but under the play button, which stays within reach; a dragged tile lies over
    // them all, and the curtain comes last to cover everything.
    menu.InputBlocker = AddFill(canvas, "InputBlocker");
    menu.InputBlocker->Add<Blocker>();
    AddPlayButton(canvas, menu, mode);
    menu.dragHolderParent = AddFill(canvas, "DragHolder");
    AddTutorial(canvas, level);
    AddEndCard(canvas, menu);
    AddBackButton(canvas).clicked += Bind(menu, &DizoZodoMenu::Back);
    menu.Blende = AddBlende(canvas);
    return canvas;
}

}  // namespace

void BuildLevel(Object& scene, int number) {
    // The level lives only until this function returns, so what is built from it must copy what it
    // needs and keep no reference to it.
    const Level level = LoadLevel(number);
    AddMenuSounds(scene);
    DizoZodoController& robot = AddBoard(scene, level, number);
    auto& layouts = scene.AddChild("Layouts").Add<DizoZodoResolutionManager>();
    layouts.Menu_IPAD = AddLayout(scene, robot, level, Mode::IPAD);
    layouts.Menu_IPHONE = AddLayout(scene, robot, level, Mode::IPHONE);
    layouts.Menu_IPHONEX = AddLayout(scene, robot, level, Mode::IPHONEX);
}

}  // namespace kiro::robot
