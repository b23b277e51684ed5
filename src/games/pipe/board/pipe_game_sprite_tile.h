#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "games/pipe/board/pipe_game_connector.h"
#include "games/pipe/data/pipe_game_level.h"

namespace kiro::pipe {

/// One pipe of a piece on the board. A bridge has two of them, every other piece one.
class PipeGameSpriteTile : public engine::Component {
public:
    /// Where the flood that has reached a part comes from.
    struct Inflow {
        engine::Ref<PipeGameSpriteTile> from;
        engine::Color color;
    };

    explicit PipeGameSpriteTile(Sides openings = 0, int numberInPiece = 0);

    /// Shown under a fixed piece.
    engine::Ref<engine::SpriteRenderer> FixedImage;
    /// The liquid in the pipe.
    engine::Ref<engine::SpriteRenderer> NormalImage;
    std::vector<PipeGameConnector> Connectors;
    std::optional<Inflow> inflow;

    static std::vector<PipeGameSpriteTile*> PartsOf(const engine::Object& piece);

    /// Puts a fixed piece on its cell, and parks a movable one.
    virtual void InitWithTile(const PipeGameTile& tile);
    virtual void HandleSpecial(int /*special*/) {}
    virtual void HandleConnection() { ++RecievedConnections; }
    virtual void HandleLooseConnection() { --RecievedConnections; }
    virtual void Colorize(engine::Color color) { NormalImage->color = color; }
    virtual engine::Color GetColorForInt() const { return engine::BLACK; }

    void EnableConnectors() { SwitchConnectors(true); }
    void DisableConnectors() { SwitchConnectors(false); }
    bool IsCorrectTile(int number) const { return number == m_info; }
    const PipeGameTile& Data() const { return m_tile; }
    bool IsFix() const { return m_IsFix; }
    /// Whether its piece lies in the toolbar.
    bool IsParked() const;
    bool HasOpenEnds() const { return RecievedConnections != RequieredConnections; }

    bool IsInDeadZone() const { return !GetDeadzoneCollider().empty(); }
    /// The other pieces on its cell, also those that are not revealed yet.
    std::vector<engine::Object*> GetDeadzoneCollider() const;

protected:
    void PutOnCell(const PipeGameTile& tile, bool fixed);

private:
    void SwitchConnectors(bool enable);

    int m_info;
    int RequieredConnections = 0;
    int RecievedConnections = 0;
    PipeGameTile m_tile;
    bool m_IsFix = false;
};

/// A source or a target. It keeps its own colour.
class PipeGameAnschlussTile : public PipeGameSpriteTile {
public:
    PipeGameAnschlussTile() : PipeGameSpriteTile(TERMINAL_OPENING) {}

    engine::Ref<engine::SpriteRenderer> Device;
    /// By colour index, from 1.
    std::vector<engine::Color> colors;

    void InitWithTile(const PipeGameTile& tile) override;
    void HandleSpecial(int /*special*/) override { Device->color = GetColorForInt(); }
    void Colorize(engine::Color) override {}
    engine::Color GetColorForInt() const override;
    bool HasColor() const { return Data().Special() >= 1 && Data().Special() <= std::ssize(colors); }
};

/// A blocked cell.
class PipeGameNotMovableSpriteTile : public PipeGameSpriteTile {
public:
    void InitWithTile(const PipeGameTile& tile) override { PutOnCell(tile, true); }
};

}  // namespace kiro::pipe
