/*
 * Reads the table of levels into two maps and looks clips up in them. A "kind" line defines a kind
 * through ReadKind; any other line with content ties a clip or a whole bank to a kind defined
 * further up. KindOf then goes from the clip to the kind's name, and from there to the Kind.
 */
#include "levels.h"

#include <sstream>
#include <stdexcept>

#include "figures.h"
#include "recipe.h"

namespace sound {
namespace {

Kind ReadKind(std::istringstream& line) {
    Kind kind;
    std::string loudness;
    line >> kind.name >> loudness;
    const auto number = ToNumber(loudness);
    if (kind.name.empty() || !number)
        throw std::runtime_error("write \"kind NAME LUFS [answers-press] [FIGURE LOW..HIGH...]\"");
    kind.loudness = *number;
    Words ranges;
    for (std::string word; line >> word;) {
        // This word may stand before, between or after the ranges, since the other words are
        // gathered and read as one list.
        if (word == "answers-press") {
            kind.answersPress = true;
        } else {
            ranges.push_back(word);
        }
    }
    if (!ranges.empty()) kind.middle = ReadTargets(ranges);
    return kind;
}

}  // namespace

Levels::Levels(std::istream& text) {
    int number = 0;
    for (std::string content; std::getline(text, content);) {
        // Blank and comment lines count as well, so the number in an error is the line's place in
        // the text.
        ++number;
        try {
            std::istringstream line(content.substr(0, content.find('#')));
            std::string first, kind, more;
            if (!(line >> first)) continue;
            if (first == "kind") {
                Kind read = ReadKind(line);
                // Copied first, because the message below needs the name after `read` has been
                // moved from.
                const std::string name = read.name;
                if (!kinds.emplace(name, std::move(read)).second)
                    throw std::runtime_error("a second kind " + name);
                continue;
            }
            if (!(line >> kind) || line >> more)
                throw std::runtime_error("write \"SECTION/BANK[/CLIP] KIND\"");
            // As every name stored below has passed this check, kinds.at in KindOf finds its kind.
            if (!kinds.contains(kind)) throw std::runtime_error("there is no kind \"" + kind + "\" above");
            if (!kindOfClips.emplace(first, kind).second)
                throw std::runtime_error("a second line for " + first);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
}

const Kind& Levels::KindOf(const std::string& clip) const {
    auto found = kindOfClips.find(clip);
    // Without a line of its own, "world/kiro/rakete" is looked up as "world/kiro".
    if (found == kindOfClips.end()) found = kindOfClips.find(clip.substr(0, clip.rfind('/')));
    if (found == kindOfClips.end()) throw std::runtime_error(clip + " is of no kind in the table of levels");
    return kinds.at(found->second);
}

}  // namespace sound
