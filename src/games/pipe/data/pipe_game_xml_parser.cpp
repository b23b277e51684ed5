/*
 * Turns the level file's XML into levels, numbering them by their order and taking their finished
 * flags from the progress record.
 */
#include "games/pipe/data/pipe_game_xml_parser.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/xml.h"
#include "games/pipe/data/pipe_game_save.h"

namespace kiro::pipe {
namespace {

PipeGameTile ReadTile(const engine::Xml& tile) {
    const auto number = [&](std::string_view name) {
        // A number that cannot be parsed becomes 0.
        return engine::ParseInt(tile.Attribute(name)).value_or(0);
    };
    return {tile.Attribute("type"), number("rotation"), number("pos_x"), number("pos_y"), number("special")};
}

}  // namespace

LevelList& PipeGameXMLParser::Parse(std::string_view text, LevelList& levels) {
    const auto document = engine::Xml::Parse(text);
    if (!document) {
        engine::LogError("The pipe game's level file is not well-formed");
        return levels;
    }
    // Counting restarts with each call, so the list should be empty when passed in; otherwise
    // numbers repeat and no longer match the positions that `LevelStore` looks up.
    int number = 0;
    for (const engine::Xml& element : document->Select("//all_levels/level")) {
        PipeGameLevel& level = *levels.emplace_back(std::make_shared<PipeGameLevel>());
        // Progress is stored under this number, so moving a level in the file gives it the
        // finished flag of another.
        level.SetNumber(++number);
        level.SetDone(PipeGameSave::Get().IsLevelFinished(number));
        for (const engine::Xml& tile : element.Children("pipe_tile")) level.AddTile(ReadTile(tile));
    }
    return levels;
}

}  // namespace kiro::pipe
