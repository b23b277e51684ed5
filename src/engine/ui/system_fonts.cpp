/*
 * Finds, for a character, a scalable system font that has it, and remembers each answer in
 * `found`. `FileFor` answers from there or asks through `Find`, which puts all new characters into
 * one fontconfig query. The sorted result is then walked once for each character that some font
 * covers.
 */
#include "engine/ui/system_fonts.h"

#include <vector>

#include <fontconfig/fontconfig.h>

namespace engine {
namespace {

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

// The set comes sorted by rank, so the first match is the best one. The pattern owns `file`, so
// the path is copied out before the set is freed.
std::optional<FontFile> FirstThatHas(const FcFontSet& fonts, char32_t character) {
    for (int i = 0; i < fonts.nfont; ++i) {
        const FcPattern* font = fonts.fonts[i];
        FcCharSet* letters = nullptr;
        FcBool scalable = FcFalse;
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &letters) != FcResultMatch ||
            !FcCharSetHasChar(letters, character)) {
            continue;
        }
        if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable) continue;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
        // A font without an index leaves it at 0, the first face.
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        return FontFile{reinterpret_cast<const char*>(file), index};
    }
    return std::nullopt;
}

}  // namespace

struct SystemFonts::Config {
    Owned<FcConfig, FcConfigDestroy> fonts{FcInitLoadConfigAndFonts()};
};

// Defined here because destroying the `unique_ptr` needs the complete `Config`.
SystemFonts::SystemFonts() = default;
SystemFonts::~SystemFonts() = default;

std::optional<FontFile> SystemFonts::FileFor(char32_t character) {
    if (const auto known = found.find(character); known != found.end()) return known->second;
    Find({&character, 1});
    return found[character];
}

void SystemFonts::Find(std::u32string_view characters) {
    // A question takes about a millisecond: a text of many letters that no font has asks one, not one each.
    std::vector<char32_t> asked;
    for (const char32_t character : characters) {
        // The empty entry drops duplicates and stands as the remembered "no font" if anything
        // below gives up.
        if (found.try_emplace(character).second) asked.push_back(character);
    }
    if (asked.empty()) return;
    // Kept even if loading fails, so a failed load is not repeated.
    if (!config) config = std::make_unique<Config>();
    if (!config->fonts) return;

    const Owned<FcCharSet, FcCharSetDestroy> letters{FcCharSetCreate()};
    for (const char32_t character : asked) FcCharSetAddChar(letters.get(), character);
    const Owned<FcPattern, FcPatternDestroy> wanted{FcPatternCreate()};
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, letters.get());
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config->fonts.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    FcCharSet* covered = nullptr;
    // Untrimmed, since trimming could drop a scalable font whose letters a bitmap font ranked
    // above it already covers.
    const Owned<FcFontSet, FcFontSetDestroy> sorted{
        FcFontSort(config->fonts.get(), wanted.get(), FcFalse, &covered, &result)};
    const Owned<FcCharSet, FcCharSetDestroy> coveredOwned{covered};
    if (!sorted || !covered) return;
    for (const char32_t character : asked) {
        if (FcCharSetHasChar(covered, character)) found[character] = FirstThatHas(*sorted, character);
    }
}

}  // namespace engine
