#include "media/audio/audio_texts.h"

#include <charconv>
#include <map>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace kiro::media {

using namespace engine;

namespace {

/// What a tag stands for: a line end, or nothing.
std::optional<std::string> ReadTag(std::string_view tag) {
    const std::string name = ToLower(tag.substr(0, tag.find_first_of(" /", 1)));
    if (name.empty() || (name[0] != '/' && (name[0] < 'a' || name[0] > 'z'))) return std::nullopt;
    return name == "br" || name == "/p" || name == "/li" ? "\n" : "";
}

std::optional<std::string> ReadEntity(std::string_view name) {
    static const std::map<std::string_view, std::string> NAMED{
        {"amp", "&"},   {"lt", "<"},    {"gt", ">"},    {"quot", "\""}, {"apos", "'"},  {"nbsp", " "},
        {"auml", "ä"},  {"ouml", "ö"},  {"uuml", "ü"},  {"Auml", "Ä"},  {"Ouml", "Ö"},  {"Uuml", "Ü"},
        {"szlig", "ß"}, {"ndash", "–"}, {"bdquo", "„"}, {"ldquo", "“"}, {"hellip", "…"}};
    if (const auto found = NAMED.find(name); found != NAMED.end()) return found->second;
    if (!name.starts_with('#')) return std::nullopt;
    const bool hexadecimal = name.starts_with("#x");
    std::uint32_t code = 0;
    std::from_chars(name.begin() + (hexadecimal ? 2 : 1), name.end(), code, hexadecimal ? 16 : 10);
    if (code == 0) return std::nullopt;
    return ToUtf8(std::u32string(1, code));
}

/// Takes a tag or an entity from the front of the text, or else one byte.
std::string TakePiece(std::string_view& text) {
    constexpr std::size_t LONGEST_TAG = 2000, LONGEST_ENTITY = 10;
    const char first = text.front();
    text.remove_prefix(1);
    if (first != '<' && first != '&') return {first};

    const std::size_t end =
        first == '<' ? text.substr(0, LONGEST_TAG).find('>') : text.substr(0, LONGEST_ENTITY).find(';');
    if (end == text.npos) return {first};
    const auto meaning = (first == '<' ? ReadTag : ReadEntity)(text.substr(0, end));
    if (!meaning) return {first};
    text.remove_prefix(end + 1);
    return *meaning;
}

}  // namespace

std::string DurationText(std::string_view duration) {
    std::string text = Trim(duration);
    if (text.empty()) return text;
    if (const auto seconds = ParseInt(text); seconds && *seconds >= 0) text = ClockText(*seconds);
    return text.substr(text.starts_with("00:") ? 3 : 0) + " Min.";
}

std::string DateText(std::chrono::sys_days date) {
    const std::chrono::year_month_day day{date};
    return fmt::format("{:02}.{:02}.{:02}", unsigned{day.day()}, unsigned{day.month()},
                       int{day.year()} % 100);
}

std::string DescriptionText(std::string_view description) {
    std::string text;
    while (!description.empty()) text += TakePiece(description);
    return Trim(text);
}

std::string ClockText(double seconds) {
    const auto whole = static_cast<long>(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace kiro::media
