#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "timemachine/content_data.h"

namespace kiro::timemachine {

/// The clips of a table, in its order. After a header, each line is
/// `ID;year;title;text;media description;thumbnail;tag,tag`; one that is not is skipped.
std::vector<ZQ_ContentData> ReadClipTable(std::string_view text);

/// A clip's stream, without the scheme. The default address lists the renditions between commas; the wanted
/// one takes the place of the rendition in which the alternative address ends.
std::optional<std::string> DeriveStreamUrl(std::string_view defaultUrl, std::string_view alternativeUrl);

}  // namespace kiro::timemachine
