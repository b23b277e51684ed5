/*
 * Turns the analytics requests that the demo host has recorded into short readable lines, by
 * unescaping each one and picking string fields out of its JSON.
 */
#include "support/piano_events.h"

#include <fmt/format.h>

namespace kiro {

namespace {

std::string Unescaped(const std::string& query) {
    std::string text;
    for (std::size_t i = 0; i < query.size(); ++i) {
        if (query[i] == '%') {
            // Takes the two hex digits after the sign, so "%20" becomes a space; anything that is
            // not hex makes stoi throw.
            text += static_cast<char>(std::stoi(query.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            text += query[i] == '+' ? ' ' : query[i];
        }
    }
    return text;
}

std::string Field(const std::string& json, const std::string& name) {
    // The quotes and the colon belong to the search, so "click" does not match "click_chapter1".
    const std::string opening = fmt::format(R"("{}":")", name);
    const std::size_t start = json.find(opening) + opening.size();
    return json.substr(start, json.find('"', start) - start);
}

}  // namespace

std::vector<std::string> PianoEvents(const demo::Host& host) {
    std::vector<std::string> events;
    for (const std::string& request : host.Requests("/event?*")) {
        const std::string json = Unescaped(request);
        const std::string name = Field(json, "name");
        const bool isClick = name.starts_with("click");
        const auto chapter = [&](int n) {
            // The chapters of a click and of a page view have different prefixes: "click.action"
            // reads click_chapter1, "page.display" reads page_chapter1.
            return Field(json, fmt::format("{}_chapter{}", isClick ? "click" : "page", n));
        };
        events.push_back(fmt::format("{} {}/{}/{}", name, chapter(1), chapter(2), chapter(3)));
        if (isClick) events.back() += ": " + Field(json, "click");
    }
    return events;
}

}  // namespace kiro
