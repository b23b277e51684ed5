/*
 * Turns the semicolon-separated table into clips, and builds a clip's stream address from the two
 * addresses of its media description. Neither function keeps state between calls.
 */
#include "timemachine/clip_table.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/html.h"

namespace kiro::timemachine {

using namespace engine;

namespace {

enum Field { ID, YEAR, TITLE, TEXT, DESCRIPTION_URL, THUMBNAIL_URL, TAGS, FIELD_COUNT };

constexpr std::size_t WANTED_RENDITION = 5;
constexpr std::string_view FILM_ENDING = ".mp4";

std::string Secured(std::string_view url) {
    return Replace(url, "http://", "https://");
}

}  // namespace

std::vector<ZQ_ContentData> ReadClipTable(std::string_view text) {
    std::vector<std::string> lines = Split(text, "\n");
    lines.erase(lines.begin());

    std::vector<ZQ_ContentData> clips;
    for (std::string& line : lines) {
        // With Windows line ends the split leaves a '\r', which would otherwise stick to the last
        // tag.
        if (line.ends_with('\r')) line.pop_back();
        const auto fields = Split(line, ";");
        if (fields.size() < FIELD_COUNT) continue;

        const auto id = ParseInt(fields[ID]);
        const auto year = ParseInt(fields[YEAR]);
        if (!id || !year) {
            LogWarning("the clip table has \"{}\" in place of a number", fields[id ? YEAR : ID]);
            continue;
        }
        // The one text column serves as both the short and the long text.
        clips.emplace_back(*id, *year, OneLineText(fields[TITLE]), fields[TEXT], fields[TEXT],
                           Secured(fields[DESCRIPTION_URL]), Secured(fields[THUMBNAIL_URL]),
                           Split(fields[TAGS], ","));
    }
    return clips;
}

std::optional<std::string> DeriveStreamUrl(std::string_view defaultUrl, std::string_view alternativeUrl) {
    const auto renditions = Split(defaultUrl, ",");
    if (renditions.size() <= WANTED_RENDITION) return std::nullopt;
    // From "a_,1,2,3,4,5,x" and "a_3.mp4" the ending is "5.mp4". Its five characters come off the
    // alternative address and the result is "a_5.mp4". The cut goes by length alone, so both
    // renditions must be equally long.
    const std::string ending = renditions[WANTED_RENDITION] + std::string(FILM_ENDING);
    if (alternativeUrl.size() < ending.size()) return std::nullopt;

    alternativeUrl.remove_suffix(ending.size());
    return std::string(alternativeUrl) + ending;
}

}  // namespace kiro::timemachine
