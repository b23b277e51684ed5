#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Bytes that are not become U+FFFD wherever characters matter.
namespace engine {

inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

/// The pieces between the separators, empty ones included: always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// Without blanks, tabs and line ends at either end.
std::string Trim(std::string_view text);
/// With every `from` replaced, left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// The decimal number that the whole text is, apart from white space around it and a sign; it must fit.
std::optional<int> ParseInt(std::string_view text);
/// The same for a finite number with a decimal point or an exponent.
std::optional<float> ParseFloat(std::string_view text);

/// FNV-1a, which unlike `std::hash` is the same in every build: for names that must outlast a run.
constexpr std::uint64_t Fingerprint(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return hash;
}

inline bool IsUtf8Continuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);

/// The web's own words (schemes, hosts, header names, media types, charsets) have no case, and only ASCII
/// letters.
std::string AsciiLower(std::string_view text);

/// Letter for letter, so the length in characters stays: "ß" remains "ß".
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Below, at or above zero as `a` comes before, with or after `b` in a German dictionary.
int CompareGerman(std::string_view a, std::string_view b);
/// Bytes whose plain order is that of `CompareGerman`, for sorting long lists.
std::string GermanSortKey(std::string_view text);

}  // namespace engine
