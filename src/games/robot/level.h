#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/result.h"

namespace kiro::robot {

/// Of one toy block, in world units. A jump clears one of them, not two.
inline constexpr float BLOCK_HEIGHT = 0.6f;
inline constexpr int LEVELS = 24;
/// The number of the last level on each page of the level select.
inline constexpr std::array LAST_OF_PAGE{6, 15, LEVELS};
inline constexpr int CRYSTALS_PER_LEVEL = 3;

/// One field of the board that is not bare carpet.
struct Field {
    enum class Thing {
        NOTHING,
        ROBOT,
        GOAL,
        CHECKPOINT,
        CRYSTAL,
        CRYSTAL_OVER_GAP,
        SWITCH,
        BRIDGE,
        JUMP_PAD,
        TURBINE,
        TREE,
        HOUSE,
        TOWER,
        POND,
    };

    /// x counts the columns from the left, z the rows from the near one.
    int x = 0;
    int z = 0;
    /// In blocks.
    int height = 0;
    Thing thing = Thing::NOTHING;
    /// Degrees about the vertical from looking away; 90 looks right.
    float heading = 0;
    /// A switch works the bridges of its group.
    int group = 0;
    bool bridgeStartsOut = false;

    /// The middle of its upper face.
    engine::Vec3 Top() const { return {x, height * BLOCK_HEIGHT, z}; }
    bool HasBlocks() const;
    bool IsObstacle() const;
};

/// What a level's text file says; assets/robot/README.md has the format.
struct Level {
    struct Hint {
        std::string picture;
        std::string text;
    };
    struct View {
        int firstColumn = 0;
        int lastColumn = 0;
        float yaw = 0;
    };

    int crystalsNeeded = 0;
    /// Names the picture on its button.
    std::string about;
    /// Of the main register and of the function register.
    std::array<int, 2> slots{};
    std::vector<Hint> hints;
    /// The first, and one more for each checkpoint.
    std::vector<View> views;
    /// Column by column, from the left.
    std::vector<Field> fields;

    const Field* At(int x, int z) const;
    int Count(Field::Thing thing) const;
};

engine::Result<Level> ParseLevel(std::string_view text);
/// The packaged level of that number, from 1. A broken one is a fault of the build, and throws.
Level LoadLevel(int number);

/// The page of the level select that it is on, from 0.
int PageOf(int number);
std::string LevelSceneName(int number);
std::vector<int> CrystalIdsOf(int number);

}  // namespace kiro::robot
