/*
 * Splits, trims, parses, converts and compares UTF-8 text. Splitting and trimming work on bytes,
 * while case mapping and sorting go through ICU's UTF-16 strings. `Replace` is built on `Split`,
 * both parsers share one template, and one German collator serves `CompareGerman` and
 * `GermanSortKey`, which keeps their orders alike.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace engine {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    std::string digits = Trim(text);
    // `from_chars` takes no leading plus, so "+5" is cut to "5"; "+-5" keeps its plus and fails.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    const char* end = digits.data() + digits.size();
    Number number{};
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // Stopping before the end means trailing text, as in "12a". The finite check refuses "inf" and
    // "nan", which `from_chars` reads as floats.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

icu::UnicodeString Decoded(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string Encoded(const icu::UnicodeString& text) {
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

std::string MapLetters(std::string_view text, UChar32 (*map)(UChar32)) {
    std::u32string letters = ToUtf32(text);
    for (char32_t& letter : letters) letter = map(letter);
    return ToUtf8(letters);
}

const icu::Collator& GermanCollator() {
    // Made once. If making it throws, the static stays unset and the next call tries again.
    static const auto collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale::getGerman(), status));
        if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
        return made;
    }();
    return *collator;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 forever, so it skips the loop and gives the whole text
    // as one piece. "a,,b" split at "," gives "a", "" and "b".
    while (!separator.empty()) {
        const auto end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    const auto pieces = Split(text, from);
    // `Split` gives at least one piece, so `front` is valid; an empty `from` leaves the text
    // unchanged.
    std::string result = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i) result.append(to).append(pieces[i]);
    return result;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::u16string ToUtf16(std::string_view text) {
    const auto units = Decoded(text);
    return {units.getBuffer(), static_cast<std::size_t>(units.length())};
}

std::u32string ToUtf32(std::string_view text) {
    const auto units = Decoded(text);
    std::u32string letters;
    // `moveIndex32` steps over a surrogate pair as one, so an emoji stored as two units becomes
    // one letter.
    for (int i = 0; i < units.length(); i = units.moveIndex32(i, 1)) letters += units.char32At(i);
    return letters;
}

std::string ToUtf8(std::u16string_view text) {
    return Encoded({text.data(), static_cast<int>(text.size())});
}

std::string ToUtf8(std::u32string_view text) {
    icu::UnicodeString units;
    for (const char32_t letter : text) units.append(static_cast<UChar32>(letter));
    return Encoded(units);
}

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    // Bytes outside A to Z stay as they are, which keeps multi-byte characters whole.
    std::ranges::transform(lower, lower.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return lower;
}

std::string ToUpper(std::string_view text) {
    return MapLetters(text, u_toupper);
}

std::string ToLower(std::string_view text) {
    return MapLetters(text, u_tolower);
}

int CompareGerman(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    return GermanCollator().compareUTF8(a, b, status);
}

std::string GermanSortKey(std::string_view text) {
    const auto units = Decoded(text);
    // The first call has no buffer and only measures; the size includes the zero byte that ends an
    // ICU key.
    const int size = GermanCollator().getSortKey(units, nullptr, 0);
    std::string key(size, '\0');
    GermanCollator().getSortKey(units, reinterpret_cast<std::uint8_t*>(key.data()), size);
    return key;
}

}  // namespace engine
