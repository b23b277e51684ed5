/*
 * Builds the screen of the economy game: four stocks on top, two building cards in the middle and
 * four state buttons at the bottom. The buttons call the BoardSimulator, while the labels for
 * amounts and costs are handed to the BGGUI component on the canvas. Build counts and button tones
 * are instead read from the board by functions given to KeepUpToDate.
 */
#include "prototypes/economy/bg_player.h"
#include "prototypes/economy/board_simulator.h"
#include "prototypes/scenes/scenes.h"

namespace kiro::prototypes {
namespace {

using GameState = BoardSimulator::GameState;

Label& AddStock(Object& canvas, int column, const std::string& picture, std::string caption) {
    // Columns 0 to 3 land at -660, -220, 220 and 660. With cards 410 wide that leaves gaps of 30,
    // and the outer edges at 865 match those of the building cards below.
    Object& card = AddCard(canvas, "Stock", anchor::CENTRE, {(column - 1.5f) * 440, 240}, {410, 170});
    AddImage(card, "prototypes/things/" + picture, anchor::LEFT, {95, 0}, 1.25f);
    AddText(card, std::move(caption), {.size = 38, .color = palette::INK_TINT}, anchor::CENTRE, {70, 45},
            {220, 54});
    return AddText(card, "000", {.size = 72, .color = palette::INK, .bold = true}, anchor::CENTRE, {70, -25},
                   {220, 96});
}

/// Gives the label for its costs.
Label& AddBuilding(Object& canvas, BoardSimulator& board, float x, const std::string& name, std::string about,
                   Action create) {
    Object& card = AddCard(canvas, name, anchor::CENTRE, {x, -95}, {850, 420});
    // The name also picks the picture, names the button and is what the board's buildings are
    // counted by, so it must equal BGBuilding::name.
    AddImage(card, "prototypes/things/" + name, anchor::LEFT, {170, 40}, 2.2f);
    AddText(card, fmt::format("<b>{}</b>\n{}", name, about),
            {.size = 42, .color = palette::INK, .alignment = anchor::LEFT, .markup = true}, anchor::CENTRE,
            {150, 125}, {500, 120});
    AddActionButton(card, "Create" + name, "construction", "Bauen", tone::FOREST, {65, -125}, 330,
                    std::move(create));
    Label& built = AddText(card, "", {.size = 46, .color = palette::INK, .bold = true}, anchor::LEFT,
                           {170, -125}, {300, 70});
    // The name is copied because the caller's string is gone by the time this runs; the label and
    // the board are referred to in place and must outlive the card.
    KeepUpToDate(card, [&, name] {
        built.text =
            fmt::format("Gebaut: {}", std::ranges::count(board.Buildings(), name, &BGBuilding::name));
    });
    return AddText(card, "", {.size = 36, .color = palette::INK_TINT, .alignment = anchor::TOP_LEFT},
                   anchor::CENTRE, {150, -25}, {500, 150});
}

void AddStateButton(Object& canvas, BoardSimulator& board, int column, GameState state, std::string icon,
                    std::string text) {
    // ChangeGameState is bound to the number of the state, which also keeps the button names
    // apart.
    const int code = static_cast<int>(state);
    Button& button = AddActionButton(canvas, fmt::format("ChangeGameState:{}", code), std::move(icon),
                                     std::move(text), tone::SEA, {(column - 1.5f) * 440, -425}, 410,
                                     Bind(board, &BoardSimulator::ChangeGameState, code));
    // Compares with the board's own state, so the lit button is right even if something other than
    // a button changed it.
    KeepUpToDate(canvas, [&, state] { SetTone(button, board.State() == state ? tone::SUN : tone::SEA); });
}

}  // namespace

void BuildEconomy(Object& scene) {
    AddCamera(scene, palette::SKY);
    scene.AddChild("Player").Add<BGPlayer>();
    // Made before the cards and buttons, which hold references to it.
    auto& board = scene.AddChild("Board").Add<BoardSimulator>();
    Object& canvas = AddPrototypeScreen(scene, "Wirtschaft", Backdrop::MEADOW);

    auto& panel = canvas.Add<BGGUI>();
    panel.WoodAmount = AddStock(canvas, 0, "wood", "Holz");
    panel.IronAmount = AddStock(canvas, 1, "iron", "Eisen");
    panel.WaterAmount = AddStock(canvas, 2, "water", "Wasser");
    panel.EnergyAmount = AddStock(canvas, 3, "energy", "Energie");
    panel.StaumauerCosts = AddBuilding(canvas, board, -440, "Staumauer", "sammelt Wasser",
                                       Bind(board, &BoardSimulator::CreateStaumauer));
    panel.KraftwerkCosts = AddBuilding(canvas, board, 440, "Kraftwerk", "macht Wasser zu Energie",
                                       Bind(board, &BoardSimulator::CreateKraftwerk));

    AddStateButton(canvas, board, 0, GameState::START, "restart_alt", "Start");
    AddStateButton(canvas, board, 1, GameState::RUNNING, "play_arrow", "Weiter");
    AddStateButton(canvas, board, 2, GameState::PAUSE, "pause", "Pause");
    AddStateButton(canvas, board, 3, GameState::STOP, "stop", "Stopp");
}

}  // namespace kiro::prototypes
