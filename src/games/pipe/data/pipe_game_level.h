#pragma once

#include <string>
#include <vector>

namespace kiro::pipe {

/// One tile of a level. A movable tile's cell is its place in a solution.
class PipeGameTile {
public:
    PipeGameTile() = default;
    PipeGameTile(std::string type, int rotation, int posX, int posY, int special)
        : m_type(std::move(type)), m_rotation(rotation), m_posX(posX), m_posY(posY), m_special(special) {}

    const std::string& Type() const { return m_type; }
    /// Degrees, clockwise.
    int Rotation() const { return m_rotation; }
    int PosX() const { return m_posX; }
    int PosY() const { return m_posY; }
    /// A terminal's colour index, or a fixed piece's shape.
    int Special() const { return m_special; }
    void SetSpecial(int special) { m_special = special; }

private:
    std::string m_type;
    int m_rotation = 0;
    int m_posX = 0;
    int m_posY = 0;
    int m_special = 0;
};

/// A level: its tiles, its number in the level file from 1, and whether it counts as finished.
class PipeGameLevel {
public:
    void AddTile(PipeGameTile tile) { m_tiles.push_back(std::move(tile)); }
    const std::vector<PipeGameTile>& Tiles() const { return m_tiles; }
    int TilesCount() const { return static_cast<int>(m_tiles.size()); }
    void SetNumber(int number) { m_number = number; }
    int Number() const { return m_number; }
    void SetDone(bool done) { m_done = done; }
    bool IsDone() const { return m_done; }

private:
    std::vector<PipeGameTile> m_tiles;
    int m_number = 0;
    bool m_done = false;
};

}  // namespace kiro::pipe
