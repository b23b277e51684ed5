/*
 * Fetches the games list and turns its XML into Game records. The two steps are separate:
 * DownloadGamesList hands the raw text or a failure to its callback, and ParseStDXML works on any
 * text, with ThemesOf drawing the theme names from its result.
 */
#include "games/small/differences/games_list.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/net/http.h"
#include "engine/storage/html.h"
#include "engine/storage/xml.h"

namespace kiro::small {

using namespace engine;

namespace {

std::string ChildNodeValueAsString(const Xml& node, std::string_view nodeName) {
    return node.ChildText(nodeName);
}

}  // namespace

Result<std::vector<Game>> ParseStDXML(std::string_view xmlString) {
    const auto document = Xml::Parse(xmlString);
    if (!document) return Failure{document.Error()};

    std::vector<Game> games;
    for (const Xml& node : document->Select("//games/game")) {
        // A count that is not a number becomes 0, and the game is kept all the same.
        games.push_back({
            ._imageAUrl = ChildNodeValueAsString(node, "imageA"),
            ._imageBUrl = ChildNodeValueAsString(node, "imageB"),
            ._mask = ChildNodeValueAsString(node, "mask"),
            ._theme = OneLineText(ChildNodeValueAsString(node, "theme")),
            ._count = ParseInt(ChildNodeValueAsString(node, "count")).value_or(0),
        });
    }
    return games;
}

std::vector<std::string> ThemesOf(std::span<const Game> games) {
    std::vector<std::string> themes;
    for (const Game& game : games) {
        // A linear search instead of a set, because the order of first appearance must be kept.
        if (std::ranges::find(themes, game._theme) == themes.end()) themes.push_back(game._theme);
    }
    return themes;
}

std::string getUTCTime() {
    return std::to_string(Clock::Get().UnixSeconds());
}

// The arguments are taken by value, since the routine goes on over later frames when the caller's
// own may be gone.
Routine DownloadGamesList(std::string listUrl, std::function<void(Result<std::string>)> done) {
    // The address must not have a query of its own, because "?t=" is simply appended.
    WebRequest request = Http::Get().Fetch(listUrl + "?t=" + getUTCTime());
    while (!request.Done()) co_await NextFrame{};
    // Leaves here after a failure, so that the callback is called once and not again with the
    // text.
    if (request.Failed()) co_return done(Failure{request.Error()});
    done(request.Text());
}

}  // namespace kiro::small
