#pragma once

#include <string>
#include <string_view>

namespace engine {

// Hosts write their texts as HTML, often escaped once more inside the XML: these read them as a person would.
// Entities are decoded (every one that HTML names), tags dropped, and scripts and styles left out.

/// A title, a name or any other one-line field: all white space, line ends and breaks fold to single blanks,
/// with none at either end.
std::string OneLineText(std::string_view html);

/// A description: each paragraph, list item or break begins a line, and blanks fold within a line. A text
/// without tags keeps its own lines. At most one empty line stands between two, and none at either end.
std::string ParagraphText(std::string_view html);

}  // namespace engine
