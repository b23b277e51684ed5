#pragma once

#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "holodeck/theme_data.h"

namespace kiro::holodeck {

/// Reads the Holodeck's two kinds of document. A failure leaves the target as it was.
struct HolodeckXMLParser {
    /// Appends the themes of the index.
    static engine::Result<> Parse(std::string_view index, std::vector<HolodeckThemaData>& themes);
    /// Replaces the theme's chapters. Picture addresses get the suffix of the size in which they are shown.
    static engine::Result<> Parse(std::string_view document, HolodeckThemaData& theme);
};

}  // namespace kiro::holodeck
