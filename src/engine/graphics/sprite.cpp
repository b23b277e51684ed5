#include "engine/graphics/sprite.h"

#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <zstd.h>

#include "engine/core/assets.h"
#include "engine/core/lasting.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

/// The sprites of one sheet. They hold no texture, so that its use count tells whether any is in use.
struct Atlas {
    std::shared_ptr<Texture> texture;
    std::map<std::string, Sprite, std::less<>> sprites;
};

/// Which of the packaged atlases a screen takes.
struct ArtDensity {
    /// Multiples of the texels that a sheet asks for; a sprite has the same place in each.
    float density = 1;
    /// Whether the art is shown so much smaller than made that it needs a smoother filter.
    bool smaller = false;

    bool operator==(const ArtDensity&) const = default;
};

// The build makes each atlas in these densities.
constexpr float ART_DENSITIES[]{0.75f, 1, 1.5f};
// Below this share of its texels, art is filtered from a halved copy.
constexpr float SMOOTHED_BELOW = 0.6f;
// Atlases that were not drawn for this long give back their texels until they are drawn again.
constexpr double SECONDS_KEPT_UNDRAWN = 5;

Lasting<std::map<std::string, Atlas>> atlases;
Lasting<ArtDensity> atlasDensity;

ArtDensity DensityFor(float pixelsPerUnit) {
    // A little short of the screen counts as enough: rounding leaves that much anyway.
    constexpr float SLACK = 0.01f;
    const auto fine =
        std::ranges::find_if(ART_DENSITIES, [&](float d) { return d >= pixelsPerUnit - SLACK; });
    const float density =
        fine == std::end(ART_DENSITIES) ? ART_DENSITIES[std::size(ART_DENSITIES) - 1] : *fine;
    return {density, pixelsPerUnit < density * SMOOTHED_BELOW};
}

ArtDensity ScreenDensity() {
    if (!Screen::Exists()) return {1};
    // A canvas fits the screen, but a camera shows the world by the screen's height: the art must serve both.
    const Vec2 perUnit = Vec2{Screen::Get().Size()} / Screen::REFERENCE_CANVAS;
    return DensityFor(std::max(perUnit.x, perUnit.y));
}

std::string AtlasAsset(const std::string& sheet, float density) {
    return density == 1 ? fmt::format("art/{}.atlas", sheet)
                        : fmt::format("art/{}@{}x.atlas", sheet, density);
}

/// Reads an atlas's first line, and skips the lines of its sprites.
std::istream& ReadHeader(std::istream& file, IVec2& size, bool& mipmaps, int& count) {
    std::string word;
    file >> word >> size.x >> size.y >> mipmaps >> count;
    return file;
}

/// The texels of a sheet's atlas in a density; any thread may call it.
Texture::Made MakeAtlas(const std::string& sheet, ArtDensity density) {
    const std::string asset = AtlasAsset(sheet, density.density);
    const std::string file = ReadAsset(asset);
    std::istringstream in(file);
    Texture::Made made;
    int count = 0;
    ReadHeader(in, made.size, made.format.mipmaps, count);
    for (int line = 0; line <= count; ++line) in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    if (!in) throw std::runtime_error(asset + " is damaged");
    made.format.halfMipmap = density.smaller && !made.format.mipmaps;
    const auto offset = static_cast<std::size_t>(in.tellg());
    made.texels.resize(static_cast<std::size_t>(made.size.x) * made.size.y * 4);
    if (ZSTD_decompress(made.texels.data(), made.texels.size(), &file.at(offset), file.size() - offset) !=
        made.texels.size()) {
        throw std::runtime_error(asset + " is damaged");
    }
    return made;
}

Texture::Maker AtlasMaker(const std::string& sheet, ArtDensity density) {
    return [=] { return MakeAtlas(sheet, density); };
}

Atlas LoadAtlas(const std::string& sheet) {
    // Sprites are read from the plain atlas: a denser one has them at the same places.
    std::ifstream file(AssetPath(AtlasAsset(sheet, 1)), std::ios::binary);
    IVec2 size;
    bool mipmaps = false;
    int count = 0;
    ReadHeader(file, size, mipmaps, count);

    Atlas atlas;
    std::string word;
    for (int i = 0; i < count; ++i) {
        Vec2 corner, extent, pivot;
        file >> word >> corner.x >> corner.y >> extent.x >> extent.y;
        Sprite& sprite = atlas.sprites[word];
        Margins& border = sprite.border;
        file >> sprite.size.x >> sprite.size.y >> pivot.x >> pivot.y;
        file >> border.left >> border.top >> border.right >> border.bottom;
        sprite.uv = {(corner + Vec2{0, extent.y}) / Vec2{size}, (corner + Vec2{extent.x, 0}) / Vec2{size}};
        sprite.pivot = {pivot.x / sprite.size.x, 1 - pivot.y / sprite.size.y};
    }
    if (!file.ignore()) throw std::runtime_error("there is no art sheet \"" + sheet + '"');

    // The screen's density is made when the atlas is first drawn, like any new texture.
    const ArtDensity density = atlasDensity;
    const Texture::Maker maker = AtlasMaker(sheet, density);
    const Texture::Format format{.mipmaps = mipmaps, .halfMipmap = density.smaller && !mipmaps};
    atlas.texture = std::make_shared<Texture>(IVec2{glm::round(Vec2{size} * density.density)}, format,
                                              [maker] { return maker().texels; });
    atlas.texture->MayLetGo(maker);
    // While OpenGL starts, the first picture's atlases are decoded beside it.
    if (Screen::Exists() && Screen::Get().BeforeFirstPicture()) atlas.texture->MakeAhead();
    return atlas;
}

/// Takes the density that suits the screen now.
void FollowScreen() {
    const ArtDensity wanted = ScreenDensity();
    if (wanted == *atlasDensity) return;
    atlasDensity = wanted;
    for (const auto& [sheet, atlas] : *atlases) atlas.texture->Remake(AtlasMaker(sheet, wanted));
}

}  // namespace

Sprite::Sprite(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    const std::string sheet = name.substr(0, slash);
    if (!atlases->contains(sheet)) {
        FollowScreen();
        atlases->emplace(sheet, LoadAtlas(sheet));
    }
    const Atlas& atlas = atlases->at(sheet);
    const auto found = atlas.sprites.find(std::string_view{name}.substr(slash + 1));
    if (found == atlas.sprites.end()) throw std::runtime_error("there is no sprite \"" + name + '"');
    *this = found->second;
    texture = atlas.texture;
}

Sprite::Sprite(std::shared_ptr<Texture> whole) : texture(std::move(whole)) {
    if (texture) size = texture->Size();
}

Sprite Sprite::Part(Rect fractions) const {
    Sprite part = *this;
    part.uv = {uv.At(fractions.min), uv.At(fractions.max)};
    part.size *= glm::abs(fractions.Size());
    part.border = {};
    return part;
}

void MatchArtToScreen() {
    FollowScreen();
    Texture::LetGoOfUnused(SECONDS_KEPT_UNDRAWN);
}

void ReleaseUnusedArt() {
    std::erase_if(*atlases, [](const auto& entry) { return entry.second.texture.use_count() == 1; });
}

}  // namespace engine
