#include "engine/ui/fonts.h"

#include <map>
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/core/assets.h"
#include "engine/core/text.h"
#include "engine/graphics/texture.h"
#include "engine/ui/system_fonts.h"

namespace engine {
namespace {

constexpr const char* FILES[]{"Andika-Regular.ttf", "Andika-Bold.ttf", "Andika-Italic.ttf",
                              "MaterialIcons-Regular.ttf", "DejaVuSans.ttf"};
/// For the letters of other languages that Andika lacks. What it lacks too comes from the system's fonts.
constexpr Face FALLBACK{std::size(FILES) - 1};
constexpr int MEASURING_SIZE = 512;
constexpr int PAGE_SIZE = 1024;

std::uint64_t AdvanceKey(Face face, char32_t character) {
    return std::uint64_t{static_cast<std::uint32_t>(face)} << 32 | character;
}

/// Sizes go up in steps of a quarter octave, so that text that grows or shrinks reuses its pictures, and are
/// whole pixels no smaller than the step. The largest serves a headline or a count-down that a large screen
/// shows at over 300 pixels to the em.
int PictureSize(float pixelsPerEm) {
    constexpr float LARGEST = 360;
    // Corners stand on a sixteenth of a pixel, and what moves in whole-pixel steps is stretched by up to a
    // pixel: a small letter may take a little more room than its size says.
    constexpr float SPARE = 1.02f;
    const float step = std::exp2(std::ceil(std::log2(std::clamp(pixelsPerEm * SPARE, 8.f, LARGEST)) * 4) / 4);
    // The step's own rounding error is not a pixel.
    return static_cast<int>(std::ceil(step - 1e-3f));
}

/// The opacity of rendered text, cut to its ink with a clear rim of one texel.
struct Ink {
    explicit Ink(const SDL_Surface& surface) {
        const auto at = [&](int x, int y) {
            return static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x];
        };
        IVec2 min{surface.w, surface.h}, max{-1};
        for (int y = 0; y < surface.h; ++y) {
            for (int x = 0; x < surface.w; ++x) {
                if (at(x, y) == 0) continue;
                min = glm::min(min, {x, y});
                max = glm::max(max, {x, y});
            }
        }
        if (max.x < 0) return;
        corner = min - 1;
        size = max - min + 3;
        texels.resize(static_cast<std::size_t>(size.x) * size.y);
        for (int y = min.y; y <= max.y; ++y) {
            for (int x = min.x; x <= max.x; ++x) texels[(y - corner.y) * size.x + x - corner.x] = at(x, y);
        }
    }

    IVec2 corner;
    IVec2 size;
    Texture::Texels texels;
};

}  // namespace

struct Fonts::Cache {
    struct OpenFont {
        std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font{nullptr, TTF_CloseFont};
        int size = 0;

        /// Null if the file cannot be read.
        TTF_Font* Load(const FontFile& file) {
            font.reset(TTF_OpenFontIndex(file.path.c_str(), size = MEASURING_SIZE, file.index));
            if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
            return font.get();
        }

        TTF_Font* Sized(int wanted) {
            if (std::exchange(size, wanted) != wanted) TTF_SetFontSize(font.get(), wanted);
            return font.get();
        }
    };

    TTF_Font* Open(Face face, int size) {
        OpenFont& open = fonts[static_cast<int>(face)];
        if (!open.font && !open.Load({AssetPath(std::string{"fonts/"} + FILES[static_cast<int>(face)])}))
            throw std::runtime_error(TTF_GetError());
        return open.Sized(size);
    }

    TTF_Font* OpenFor(char32_t character, Face face, int size) {
        for (TTF_Font* font : {Open(face, size), Open(FALLBACK, size)}) {
            if (TTF_GlyphIsProvided32(font, character)) return font;
        }
        // Asking fontconfig takes about a millisecond, so a system font that is open serves all it has.
        for (auto& [file, open] : systemFonts) {
            if (open.font && TTF_GlyphIsProvided32(open.font.get(), character)) return open.Sized(size);
        }
        if (const auto file = system.FileFor(character)) {
            OpenFont& open = systemFonts[*file];
            if ((open.font || open.Load(*file)) && TTF_GlyphIsProvided32(open.font.get(), character))
                return open.Sized(size);
        }
        return Open(FALLBACK, size);
    }

    Glyph Render(Face face, const std::u32string& text, int size) {
        TTF_Font* font = face == Face::ICONS ? Open(face, size) : OpenFor(text[0], face, size);
        const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{
            TTF_RenderUTF8_Shaded(font, ToUtf8(text).c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}),
            SDL_FreeSurface};
        if (!surface) return {};
        const Ink ink{*surface};
        // A name that is no ligature is set letter by letter.
        if (face == Face::ICONS && surface->w > size * 3 / 2)
            throw std::runtime_error("there is no icon \"" + ToUtf8(text) + '"');
        if (ink.texels.empty() || ink.size.x > PAGE_SIZE) return {};

        // A letter that reaches left of its pen has been shifted into the surface.
        int left = 0;
        if (face != Face::ICONS) TTF_GlyphMetrics32(font, text[0], &left, nullptr, nullptr, nullptr, nullptr);
        const Vec2 topLeft{ink.corner.x + std::min(left, 0), TTF_FontAscent(font) - ink.corner.y};
        const auto em = static_cast<float>(size);
        return {Store(ink), {(topLeft - Vec2{0, ink.size.y}) / em, (topLeft + Vec2{ink.size.x, 0}) / em}};
    }

    Sprite Store(const Ink& ink) {
        if (pen.x + ink.size.x > PAGE_SIZE) pen = {0, rowEnd};
        if (!page || pen.y + ink.size.y > PAGE_SIZE) {
            page = std::make_shared<Texture>(IVec2{PAGE_SIZE}, Texture::Format{.coverageOnly = true});
            glyphs.clear();
            pen = {0, rowEnd = 0};
        }
        page->Write(pen, ink.size, ink.texels);
        Sprite sprite{page};
        sprite.uv = {Vec2{pen.x, pen.y + ink.size.y} / float{PAGE_SIZE},
                     Vec2{pen.x + ink.size.x, pen.y} / float{PAGE_SIZE}};
        pen.x += ink.size.x;
        rowEnd = std::max(rowEnd, pen.y + ink.size.y);
        return sprite;
    }

    std::array<OpenFont, std::size(FILES)> fonts;
    SystemFonts system;
    std::map<FontFile, OpenFont> systemFonts;
    /// By `AdvanceKey`: a long text of unusual letters asks for many.
    std::unordered_map<std::uint64_t, float> advances;
    std::map<std::tuple<Face, int, std::u32string>, Glyph> glyphs;
    std::shared_ptr<Texture> page;
    IVec2 pen;
    int rowEnd = 0;
};

Fonts::Fonts() : cache(std::make_unique<Cache>()) {
    TTF_Init();
}

Fonts::~Fonts() {
    cache.reset();
    TTF_Quit();
}

float Fonts::Advance(Face face, char32_t character) {
    const auto [entry, isNew] = cache->advances.try_emplace(AdvanceKey(face, character), 0.f);
    if (isNew) {
        TTF_Font* font = cache->OpenFor(character, face, MEASURING_SIZE);
        int advance = 0;
        if (TTF_GlyphIsProvided32(font, character))
            TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MEASURING_SIZE;
    }
    return entry->second;
}

void Fonts::Prepare(std::u32string_view text) {
    std::u32string lacking;
    for (const char32_t character : text) {
        if (cache->advances.contains(AdvanceKey(Face::REGULAR, character))) continue;
        const bool own = TTF_GlyphIsProvided32(cache->Open(Face::REGULAR, MEASURING_SIZE), character) ||
                         TTF_GlyphIsProvided32(cache->Open(FALLBACK, MEASURING_SIZE), character);
        if (!own) lacking += character;
    }
    if (!lacking.empty()) cache->system.Find(lacking);
}

const Fonts::Glyph& Fonts::GlyphFor(Face face, const std::u32string& text, float pixelsPerEm) {
    const std::tuple key{face, PictureSize(pixelsPerEm), text};
    if (const auto found = cache->glyphs.find(key); found != cache->glyphs.end()) return found->second;
    Glyph glyph = cache->Render(face, text, std::get<int>(key));
    return cache->glyphs[key] = std::move(glyph);
}

}  // namespace engine
