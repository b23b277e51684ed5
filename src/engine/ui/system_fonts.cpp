#include "engine/ui/system_fonts.h"

#include <fontconfig/fontconfig.h>

namespace engine {
namespace {

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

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
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        return FontFile{reinterpret_cast<const char*>(file), index};
    }
    return std::nullopt;
}

}  // namespace

struct SystemFonts::Config {
    Owned<FcConfig, FcConfigDestroy> fonts{FcInitLoadConfigAndFonts()};
};

SystemFonts::SystemFonts() = default;
SystemFonts::~SystemFonts() = default;

std::optional<FontFile> SystemFonts::FileFor(char32_t character) {
    const auto [entry, isNew] = found.try_emplace(character);
    if (!isNew) return entry->second;
    if (!config) config = std::make_unique<Config>();
    if (!config->fonts) return std::nullopt;

    const Owned<FcPattern, FcPatternDestroy> wanted{FcPatternCreate()};
    const Owned<FcCharSet, FcCharSetDestroy> letters{FcCharSetCreate()};
    FcCharSetAddChar(letters.get(), character);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, letters.get());
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config->fonts.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const Owned<FcFontSet, FcFontSetDestroy> sorted{
        FcFontSort(config->fonts.get(), wanted.get(), FcFalse, nullptr, &result)};
    if (sorted) entry->second = FirstThatHas(*sorted, character);
    return entry->second;
}

}  // namespace engine
