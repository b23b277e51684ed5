/*
 * Builds the pieces of the pipe game: movable pipes, the source, the target and the rock.
 * SetPieceTemplates hands the level manager a build function for each kind, so children and
 * components are put together when a template is run on an object. PipesOf turns a shape into art
 * and openings for both the board and the toolbar picture, which keeps the two alike. What depends
 * on a piece being fixed or having a colour is left to a Staging callback.
 */
#include "games/pipe/scenes/pieces.h"

#include "app/widgets/kit.h"
#include "app/widgets/motions.h"
#include "games/pipe/board/pipe_game_ingame_controller.h"
#include "games/pipe/scenes/piece_effects.h"

namespace kiro::pipe {
namespace {

const std::vector<Color> TERMINAL_COLORS = {palette::CORAL, palette::SUN, palette::SEA_TINT, palette::MEADOW,
                                            palette::BERRY};

/// One pipe of a piece.
struct PipeLook {
    std::string art;
    Sides openings;
    /// Where the ways from its ends meet.
    Vec2 middle;
};

/// From the lowest to the topmost.
std::vector<PipeLook> PipesOf(const PipeShape& shape) {
    // A bridge is two pipes that do not meet, with the east-west line below and the north-south
    // bridge above. A cross is a single pipe with all its openings.
    if (shape.type == BRIDGE.type) return {{"line", EAST | WEST}, {"bridge", NORTH | SOUTH}};
    if (shape.type == CURVE.type) return {{"curve", shape.openings, {0.14f, 0.14f}}};
    if (shape.type == TCROSS.type) return {{"tee", shape.openings}};
    // A type that none of the tests knows is drawn as a line, but keeps its own openings.
    return {{shape.type == CROSS.type ? "cross" : "line", shape.openings}};
}

SpriteRenderer& AddArt(Object& parent, const std::string& id, Vec2 position = Vec2{0}) {
    return AddSprite(parent, "pipe/pieces/" + id, position).Get<SpriteRenderer>();
}

/// A child for what does not turn with the piece.
Object& AddUpright(Object& piece) {
    return piece.AddChild("Upright").Add<Upright>().Owner();
}

void BuildPipe(Object& piece, const PipeShape& shape) {
    piece.name = "PipeGameSpriteTile";
    Object& ground = AddUpright(piece);
    SpriteRenderer& tray = AddArt(ground, "tray");
    SpriteRenderer& plate = AddArt(ground, "plate");
    int number = 0;
    for (const PipeLook& look : PipesOf(shape)) {
        // Each pipe gets its own tile component on the same object, numbered from 0, so a bridge
        // carries tiles 0 and 1.
        auto& part = piece.Add<PipeGameSpriteTile>(look.openings, number++);
        part.FixedImage = plate;
        // Liquid, bubbles and pipe are added from back to front, so the pipe's art comes last.
        part.NormalImage = AddArt(piece, look.art + "_liquid");
        piece.AddChild("Bubbles").Add<Bubbles>(part, look.middle);
        AddArt(piece, look.art);
    }

    auto& body = piece.Add<TouchArea>(Rect::Around({0, 0}, {2, 2}));
    body.pressed += [&piece](const Pointer& pointer) {
        PipeGameIngameController::Get().SetSelectedTile(piece, false, pointer.finger);
    };
    // A fixed piece loses its tray and its touch area, so it cannot be picked up. The plate and
    // the pipes stay.
    piece.Add<Staging>([&piece, &tray, &body] {
        if (!piece.Get<PipeGameSpriteTile>().IsFix()) return;
        tray.SetEnabled(false);
        body.SetEnabled(false);
    });
}

/// What a source and a target share. `figure` is tinted, and carries the symbol of the terminal's colour.
Object& BuildTerminal(Object& piece, const std::string& figure, Vec2 symbolPosition, float symbolScale) {
    piece.name = "PipeGameAnschlussTile";
    auto& terminal = piece.Add<PipeGameAnschlussTile>();
    terminal.colors = TERMINAL_COLORS;
    AddArt(piece, "nozzle");
    Object& front = AddUpright(piece).AddChild("Figure").SetScale(0.84f);
    terminal.Device = AddArt(front, figure);
    // The symbol's name is formed from the colour's data: a Special() that prints as 2 gives
    // "symbol_2". A terminal without a colour gets no symbol.
    piece.Add<Staging>([&terminal, &front, symbolPosition, symbolScale] {
        if (!terminal.HasColor()) return;
        const std::string symbol = fmt::format("symbol_{}", terminal.Data().Special());
        AddArt(front, symbol, symbolPosition).Owner().SetScale(symbolScale);
    });
    return front;
}

void BuildSource(Object& piece) {
    // The hoops are a renderer of their own that is not given to the terminal as its Device, so
    // the barrel's tint does not reach them.
    AddArt(BuildTerminal(piece, "barrel", {0, -0.08f}, 0.95f), "barrel_hoops");
}

void BuildTarget(Object& piece) {
    Object& front = BuildTerminal(piece, "drinker", {0, -0.4f}, 0.68f);
    auto& drinker = piece.Add<Drinker>();
    drinker.face = AddArt(front, "thirsty");
    drinker.thirsty = "pipe/pieces/thirsty";
    drinker.content = "pipe/pieces/content";
    drinker.animator = InPixelSteps(front).Add<Animator>();
    // The flag Served drives both directions. Each clip ends at the scale it began with, so its
    // loop has no jump: Drink goes from 1.07 by 0.94 to 0.96 by 1.07 at 0.35 seconds, and back by
    // 0.7.
    drinker.animator
        ->AddState("Wait",
                   Clip{2.4f}.Loop().Squash(front, {{0, {1, 1}}, {1.2f, {1.02f, 0.97f}}, {2.4f, {1, 1}}}))
        .AddState("Drink", Clip{0.7f}.Loop().Squash(
                               front, {{0, {1.07f, 0.94f}}, {0.35f, {0.96f, 1.07f}}, {0.7f, {1.07f, 0.94f}}}))
        .AddTransition({.from = "Wait", .to = "Drink", .flag = "Served"})
        .AddTransition({.from = "Drink", .to = "Wait", .flag = "Served", .flagIs = false});
}

void BuildRock(Object& piece) {
    piece.name = "PipeGameNotMovableSpriteTile";
    piece.Add<PipeGameNotMovableSpriteTile>();
    AddArt(AddUpright(piece), "rock");
}

Template PipeTemplate(PipeShape shape) {
    // The shape is captured by value, because the function is run after this call has returned.
    return [shape](Object& piece) { BuildPipe(piece, shape); };
}

}  // namespace

void SetPieceTemplates(PipeLevelManager& manager) {
    manager.LineTemplate = PipeTemplate(LINE);
    manager.CurveTemplate = PipeTemplate(CURVE);
    manager.TCrossTemplate = PipeTemplate(TCROSS);
    manager.CrossingTemplate = PipeTemplate(CROSS);
    manager.BridgeTemplate = PipeTemplate(BRIDGE);
    manager.BlockedTemplate = BuildRock;
    manager.StartTemplate = BuildSource;
    manager.EndTemplate = BuildTarget;
}

Object& AddPiecePicture(Object& parent, const PipeShape& shape, int rotation) {
    Object& picture = AddArt(parent, "tray").Owner();
    // Only the pipes turn, and against the sign of the rotation: 90 becomes an angle of -90. The
    // tray stays upright.
    Object& pipes = picture.AddChild("Pipes").SetAngle(-static_cast<float>(rotation));
    for (const PipeLook& look : PipesOf(shape)) {
        AddArt(pipes, look.art + "_liquid");
        AddArt(pipes, look.art);
    }
    return picture;
}

}  // namespace kiro::pipe
