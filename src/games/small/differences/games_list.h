#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/scene/routine.h"

namespace kiro::small {

/// One pair of pictures, as the games list names it.
struct Game {
    std::string _imageAUrl;
    std::string _imageBUrl;
    std::string _mask;
    std::string _theme;
    /// What the list claims; the mask alone decides how many differences there are.
    int _count = 0;
};

/// The games of a list, in its order. A text that is not well-formed XML is a failure.
engine::Result<std::vector<Game>> ParseStDXML(std::string_view xmlString);
/// Each theme once, in the order of its first game.
std::vector<std::string> ThemesOf(std::span<const Game> games);

/// Whole seconds since 1970, in decimal.
std::string getUTCTime();
/// Fetches the list with the time in its address, so that no cache answers with an old one.
engine::Routine DownloadGamesList(std::string listUrl, std::function<void(engine::Result<std::string>)> done);

}  // namespace kiro::small
