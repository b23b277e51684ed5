/*
 * Builds what a program is put together from: the tiles, the trays with their slots, and the card
 * of command buttons. Each part is handed to the DizoZodoMenu as it is made, and presses go back
 * to the menu or to the tile or slot concerned. The tiles are not made here but by the menu's
 * template, BuildTile. Pictures are stored by tile type from 0, while the Order values count from
 * 1, so a lookup by command subtracts one.
 */
#include "games/robot/scenes/registers.h"

#include "app/widgets/kit.h"
#include "engine/ui/layouts.h"

namespace kiro::robot {
namespace {

// The side of a slot and of a tile alike, so that a tile covers its slot exactly.
constexpr float CELL = 116;
constexpr float TAB_HEIGHT = 92;
constexpr float TRAY_RIM = 14;
constexpr float TRAY_RADIUS = 40;
constexpr Vec2 COMMAND{156, 162};
constexpr float COMMAND_GAP = 16;

/// The names of the tiles' pictures, by type.
constexpr std::array<const char*, TILE_TYPES> PICTURES{"forward", "back",     "left", "right",
                                                       "jump",    "function", "uturn"};
/// As the buttons stand: moving, turning, and the function last.
constexpr Order COMMANDS[]{Order::FORWARD, Order::BACKWARD, Order::TURN_LEFT, Order::TURN_RIGHT,
                           Order::JUMP,    Order::U_TURN,   Order::FUNCTION};

void BuildTile(Object& object) {
    object.name = "DizoZodoRegisterEntry";
    object.size = Vec2{CELL};
    auto& tile = object.Add<DizoZodoRegisterEntry>();
    auto& area = object.Add<TouchArea>();
    area.dragBegan += Bind(tile, &DizoZodoRegisterEntry::OnBeginDrag);
    area.dragged += Bind(tile, &DizoZodoRegisterEntry::OnDrag);
    area.dragEnded += Bind(tile, &DizoZodoRegisterEntry::OnEndDrag);

    // Dragging is handled by the tile's own TouchArea, but a press goes to this face and deletes
    // the tile.
    Object& face = AddFill(object, "Delete");
    face.Add<Button>().clicked += Bind(tile, &DizoZodoRegisterEntry::Delete);
    tile.image = AddFill(face, "Picture", Margins::All(2)).Add<Image>();
    // The glow reaches 8 units beyond the face and starts out invisible; the animator's clips fade
    // it in.
    Object& lit = AddFill(face, "Lit", Margins::All(-8));
    tile.activeImage = lit.Add<Image>();
    lit.Add<CanvasGroup>().alpha = 0;
    // The picture says it to a child who cannot read.
    tile.label = face.Add<Label>();
    tile.label->SetEnabled(false);

    // "Highlight" is a single flash, with the glow full at 0.35 seconds and gone at 0.5. "Calling"
    // instead holds the glow for as long as the flag HighlightFunction is set. The transition into
    // it names no state to come from, while the way back to "Rest" leads from "Calling" alone.
    tile.animator =
        object.Add<Animator>()
            .AddState("Rest", Clip{})
            .AddOneShot("Highlight", Clip{0.5f}
                                         .Fade(lit, {{0.35f, 1}, {0.5f, 0}})
                                         .Scale(face, {{0, 1}, {0.12f, 1.12f}, {0.5f, 1}}))
            .AddState("Calling", Clip{}.Fade(lit, {{0, 1}}))
            .AddTransition({.to = "Calling", .flag = "HighlightFunction"})
            .AddTransition({.from = "Calling", .to = "Rest", .flag = "HighlightFunction", .flagIs = false});
}

void AddTab(Object& tray, int index, const Action& select) {
    Object& tab = tray.AddChild(fmt::format("SelectRegister:{}", index));
    // The tab hangs from the tray's upper edge and reaches TAB_HEIGHT down into it, the strip that
    // the tray's height keeps free above the slots.
    tab.Stretch({{0, 1}, {1, 1}}, {.bottom = -TAB_HEIGHT}).Add<Button>().clicked += select;
    if (index == DizoZodoMenu::MAIN_REGISTER) {
        AddImage(tab, "app/cast/robot_face", anchor::CENTRE, {0, 4}, 0.46f);
    } else {
        AddImage(tab, "robot/controls/function", anchor::CENTRE, {0, -2}, 0.48f);
    }
}

}  // namespace

Object& AddRegister(Object& parent, DizoZodoMenu& menu, int index, int slots, int columns) {
    const bool isMain = index == DizoZodoMenu::MAIN_REGISTER;
    // Rounds up, so that 10 slots in 4 columns make 13 / 4 = 3 rows. The number of columns must be
    // at least 1.
    const int rows = (slots + columns - 1) / columns;
    const Action select = Bind(menu, &DizoZodoMenu::SelectRegister, index);
    Object& tray = parent.AddChild("Register");
    tray.size = {columns * CELL + 2 * TRAY_RIM, rows * CELL + TAB_HEIGHT + TRAY_RIM};

    // Added before the tray and 12 units larger on each side, so that just a rim of it shows. Its
    // radius grows by the same 12 to keep the rim even round the corners.
    Object& mark = AddFill(tray, "Selected", Margins::All(-12));
    mark.Add<Panel>(palette::SUN, TRAY_RADIUS + 12).shadow = SHADOW;
    (isMain ? menu.TopSelectedImage : menu.BottomSelectedImage) = mark;
    AddFill(tray, "Tray").Add<Panel>(isMain ? palette::DEEP_TINT : palette::BERRY_TINT, TRAY_RADIUS).shadow =
        palette::INK.WithAlpha(0.12f);
    AddTab(tray, index, select);

    // The offset leads to the middle of the slots: the rim plus half their height, which is 14 +
    // 174 = 188 for three rows.
    Object& container = AddBox(tray, "Slots", anchor::BOTTOM, {0, TRAY_RIM + rows * CELL / 2}, {});
    // With fewer slots than columns the grid gets just as many columns as slots, so that a short
    // row is not laid out for cells it lacks.
    container.Add<Grid>(std::min(columns, slots), Vec2{CELL});
    if (!isMain) container.tag = FUNCTION_REGISTER_TAG;
    menu.Register.at(index) = container;
    for (int i = 0; i < slots; ++i) {
        Object& slot = container.AddChild("RBRegisterEntrySlot");
        slot.Add<Image>("robot/controls/slot");
        auto& area = slot.Add<TouchArea>();
        area.dropped += Bind(slot.Add<RBRegisterEntrySlot>(), &RBRegisterEntrySlot::OnDrop);
        // A tap on a slot selects the register just as its tab does.
        area.clicked += select;
    }
    return tray;
}

Object& AddCommands(Object& parent, DizoZodoMenu& menu, int columns) {
    menu.RegisterEntryTemplate = BuildTile;
    // This must run before the buttons are made, as they take their pictures from the menu's list.
    for (int i = 0; i < TILE_TYPES; ++i) {
        menu.dirtyAberGeil[i] = fmt::format("robot/controls/{}", PICTURES[i]);
        menu.activeOrderImages[i] = fmt::format("robot/controls/{}_lit", PICTURES[i]);
    }

    const Vec2 cells{columns, (TILE_TYPES + columns - 1) / columns};
    // Two columns make 4 rows for the 7 commands, and so a card of 2 * 172 + 32 = 376 by 4 * 178 +
    // 32 = 744. As each cell counts a full gap, 24 units remain on every side of the buttons.
    Object& card = AddCard(parent, "InputPanel", anchor::CENTRE, {0, 0},
                           cells * (COMMAND + COMMAND_GAP) + 2 * COMMAND_GAP);
    Object& buttons = card.AddChild("Buttons");
    buttons.Add<Grid>(columns, COMMAND, Vec2{COMMAND_GAP}).centresLastRow = true;
    // The group holds the buttons but not the card, so fading it leaves the card as it is.
    menu.InputPanel = buttons.Add<CanvasGroup>();
    for (const Order command : COMMANDS) {
        const int type = static_cast<int>(command);
        Object& object = buttons.AddChild(fmt::format("Input:{}", type));
        object.Add<Image>(menu.dirtyAberGeil[type - 1]);
        auto& button = object.Add<Button>();
        button.clicked += Bind(menu, &DizoZodoMenu::Input, command);
        if (command == Order::FUNCTION) menu.FunctionBtn = button;
    }
    return card;
}

}  // namespace kiro::robot
