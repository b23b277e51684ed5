#pragma once

#include <istream>
#include <map>
#include <string>

#include "recipe.h"

namespace sound {

/// A kind of clip, such as the clicks of buttons or the rewards of games, and how loud its clips are.
struct Kind {
    std::string name;
    double loudness = 0;  ///< LUFS
    /// Whether its clips answer a touch, and so must be heard at once.
    bool answersPress = false;
    /// The ranges that the middle of its clips' figures lie within, such as their share above 2 kHz.
    Targets middle;
};

/// The table of the kinds of clip, and of the kind that each bank's clips, or one clip, are of. Its format is
/// described in assets/README.md.
class Levels {
public:
    /// A fault throws, naming its line.
    explicit Levels(std::istream& text);

    /// The kind of the clip "section/bank/clip": its own line's, else its bank's. None throws.
    const Kind& KindOf(const std::string& clip) const;

    const std::map<std::string, Kind>& Kinds() const { return kinds; }

private:
    std::map<std::string, Kind> kinds;
    std::map<std::string, std::string> kindOfClips;
};

}  // namespace sound
