/*
 * Reads a level from text and answers questions about its number. ParseLevel takes the settings
 * line by line up to "map", hands the rest of the stream to ParseMap, and then checks that the
 * pieces fit together. Each word of the map is one field, turned into a Field by ParseField.
 * Faults come back as a Failure with a short reason, and LoadLevel unwraps the result for packaged
 * levels.
 */
#include "games/robot/level.h"

#include <map>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/assets.h"

namespace kiro::robot {

using namespace engine;
using enum Field::Thing;

namespace {

constexpr float USUAL_YAW = -20;

const std::map<char, Field::Thing> THINGS{
    {'R', ROBOT},   {'G', GOAL},   {'C', CHECKPOINT}, {'*', CRYSTAL}, {'o', CRYSTAL_OVER_GAP},
    {'a', SWITCH},  {'b', SWITCH}, {'A', BRIDGE},     {'B', BRIDGE},  {'P', JUMP_PAD},
    {'W', TURBINE}, {'T', TREE},   {'H', HOUSE},      {'K', TOWER}};
// For a bridge, '=' lies like '-' but also means that it starts out.
const std::map<char, float> HEADINGS{{'^', 0}, {'>', 90}, {'v', 180}, {'<', 270},
                                     {'|', 0}, {'-', 90}, {'=', 90}};

// A word is a height, then a thing, then a heading if the thing has one: "4" is four bare blocks,
// "2b" a switch of group 1 on two, "3P>" a jump pad on three that points right.
std::optional<Field> ParseField(std::string_view word) {
    if (word == "~") return Field{.thing = POND};
    if (word[0] < '1' || word[0] > '9') return {};
    Field field{.height = word[0] - '0'};
    if (word.size() == 1) return field;
    if (!THINGS.contains(word[1])) return {};
    field.thing = THINGS.at(word[1]);
    field.group = word[1] == 'b' || word[1] == 'B';

    const bool directed =
        field.thing == ROBOT || field.thing == BRIDGE || field.thing == JUMP_PAD || field.thing == TURBINE;
    // The length is tested first, so word[2] is read only when it exists.
    if (word.size() != (directed ? 3 : 2) || (directed && !HEADINGS.contains(word[2]))) return {};
    if (directed) field.heading = HEADINGS.at(word[2]);
    field.bridgeStartsOut = word.ends_with('=');
    return field;
}

Result<std::vector<Field>> ParseMap(std::istream& lines) {
    std::vector<std::string> rows;
    // The far row is written first, so inserting at the front gives the last line z 0. Blank lines
    // and indents are skipped.
    for (std::string line; std::getline(lines >> std::ws, line);) rows.insert(rows.begin(), line);

    std::vector<Field> fields;
    for (int z = 0; z < std::ssize(rows); ++z) {
        std::istringstream words{rows[z]};
        std::string word;
        for (int x = 0; words >> word; ++x) {
            // Bare carpet makes no Field but still counts as a column.
            if (word == ".") continue;
            std::optional<Field> field = ParseField(word);
            if (!field) return Failure{"unknown field: " + word};
            field->x = x;
            field->z = z;
            fields.push_back(*field);
        }
    }
    // Being stable, the sort keeps rows in order within a column, and the last field then has the
    // highest x.
    std::ranges::stable_sort(fields, {}, &Field::x);
    return fields;
}

bool ParseSetting(const std::string& line, Level& level) {
    std::istringstream words{line};
    std::string key;
    words >> key;
    if (key == "needs") {
        words >> level.crystalsNeeded;
    } else if (key == "about") {
        words >> level.about;
    } else if (key == "slots") {
        words >> level.slots[0] >> level.slots[1];
    } else if (key == "view") {
        Level::View& view = level.views.emplace_back();
        words >> view.firstColumn >> view.lastColumn >> view.yaw;
    } else if (key == "hint") {
        Level::Hint& hint = level.hints.emplace_back();
        // The picture is one word and the text is the rest of the line; a hint without text fails.
        std::getline(words >> hint.picture >> std::ws, hint.text);
    } else {
        // Lines that begin with '#' are comments; any other unknown key is an error.
        return key.starts_with('#');
    }
    return !words.fail();
}

}  // namespace

bool Field::HasBlocks() const {
    return thing != POND && thing != BRIDGE && thing != CRYSTAL_OVER_GAP;
}

bool Field::IsObstacle() const {
    return thing == TURBINE || thing == TREE || thing == HOUSE || thing == TOWER;
}

const Field* Level::At(int x, int z) const {
    const auto found =
        std::ranges::find_if(fields, [&](const Field& each) { return each.x == x && each.z == z; });
    // Null means bare carpet. The pointer is valid only while fields is unchanged.
    return found == fields.end() ? nullptr : &*found;
}

int Level::Count(Field::Thing thing) const {
    return static_cast<int>(std::ranges::count(fields, thing, &Field::thing));
}

Result<Level> ParseLevel(std::string_view text) {
    Level level;
    std::istringstream lines{std::string{text}};
    // Without a "map" line no fields are read, and the count of robots below rejects the level.
    for (std::string line; std::getline(lines >> std::ws, line) && line != "map";) {
        if (!ParseSetting(line, level)) return Failure{"unreadable line: " + line};
    }
    auto fields = ParseMap(lines);
    if (!fields) return Failure{fields.Error()};
    level.fields = std::move(*fields);

    if (level.Count(ROBOT) != 1 || level.Count(GOAL) != 1) return Failure{"not one robot and one goal"};
    if (level.Count(CRYSTAL) + level.Count(CRYSTAL_OVER_GAP) != CRYSTALS_PER_LEVEL)
        return Failure{"not three crystals"};
    // Relies on the checks above: with a robot and a goal present, fields is not empty and back()
    // is valid.
    if (level.views.empty()) level.views.push_back({0, level.fields.back().x, USUAL_YAW});
    // The view filled in above counts too, so a level with a checkpoint must list its views.
    if (std::ssize(level.views) != level.Count(CHECKPOINT) + 1)
        return Failure{"not one view for each stretch"};
    return level;
}

Level LoadLevel(int number) {
    return *ParseLevel(ReadAsset(fmt::format("data/robot/levels/{:02}.level", number)));
}

int PageOf(int number) {
    // Finds the first page whose last level is not below the number: 6 gives 0, 7 gives 1, 16
    // gives 2.
    return static_cast<int>(std::ranges::lower_bound(LAST_OF_PAGE, number) - LAST_OF_PAGE.begin());
}

std::string LevelSceneName(int number) {
    return fmt::format("DizoZodoLevel{:02}", number);
}

std::vector<int> CrystalIdsOf(int number) {
    std::vector<int> ids;
    // Level 1 has 1 to 3 and level 2 has 4 to 6, so no two levels share an id. Saved progress
    // holds these numbers, so changing the formula would give old saves another meaning.
    for (int i = 1; i <= CRYSTALS_PER_LEVEL; ++i) ids.push_back((number - 1) * CRYSTALS_PER_LEVEL + i);
    return ids;
}

}  // namespace kiro::robot
