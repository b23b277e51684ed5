#include "engine/graphics/sprite.h"

#include <fstream>
#include <map>
#include <sstream>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <zstd.h>

#include "engine/core/assets.h"
#include "engine/core/lasting.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

/// Which of the packaged atlases of a sheet is taken.
struct ArtDensity {
    /// Multiples of the texels that a sheet asks for; a sprite has the same place in each.
    float density = 1;
    /// Whether the art is shown so much smaller than made that it needs a smoother filter.
    bool smaller = false;

    bool operator==(const ArtDensity&) const = default;
};

/// The sprites of one sheet. They hold no texture, so that its use count tells whether any is in use.
struct Atlas {
    std::shared_ptr<Texture> texture;
    std::map<std::string, Sprite, std::less<>> sprites;
    /// Of the plain atlas.
    IVec2 size;
    ArtDensity taken;
};

/// What the screen and the graphics card ask of the art.
struct ArtNeeds {
    float pixelsPerUnit = 1;
    /// The longest side of a texture that the card holds; 0 until it is known.
    int largestSide = 0;

    bool operator==(const ArtNeeds&) const = default;
};

// The build makes each atlas in these densities.
constexpr float ART_DENSITIES[]{0.75f, 1, 1.5f};
// Below this share of its texels, art is filtered from a halved copy.
constexpr float SMOOTHED_BELOW = 0.6f;
// Atlases that were not drawn for this long give back their texels until they are drawn again.
constexpr double SECONDS_KEPT_UNDRAWN = 5;

Lasting<std::map<std::string, Atlas>> atlases;
Lasting<ArtNeeds> artNeeds;
Lasting<int> cardLargestSide{0};
Lasting<int> pretendedLargestSide{0};

IVec2 SizeIn(IVec2 plain, float density) {
    return IVec2{glm::round(Vec2{plain} * density)};
}

ArtDensity DensityFor(const ArtNeeds& needs, IVec2 plain) {
    // A little short of the screen counts as enough: rounding leaves that much anyway.
    constexpr float SLACK = 0.01f;
    auto fine =
        std::ranges::find_if(ART_DENSITIES, [&](float d) { return d >= needs.pixelsPerUnit - SLACK; });
    if (fine == std::end(ART_DENSITIES)) --fine;
    // A card that cannot hold the atlas in that density takes the finest that it holds.
    const auto holds = [&](float d) {
        const IVec2 size = SizeIn(plain, d);
        return needs.largestSide == 0 || std::max(size.x, size.y) <= needs.largestSide;
    };
    while (fine != std::begin(ART_DENSITIES) && !holds(*fine)) --fine;
    return {*fine, needs.pixelsPerUnit < *fine * SMOOTHED_BELOW};
}

ArtNeeds NeedsNow(int largestSide) {
    if (!Screen::Exists()) return {1, largestSide};
    // A canvas fits the screen, but a camera shows the world by the screen's height: the art must serve both.
    const Vec2 perUnit = Vec2{Screen::Get().Size()} / Screen::REFERENCE_CANVAS;
    return {std::max(perUnit.x, perUnit.y), largestSide};
}

/// Only while drawing, when OpenGL runs.
int LargestSideOfCard() {
    if (*cardLargestSide == 0) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &*cardLargestSide);
    return *pretendedLargestSide > 0 ? std::min(*cardLargestSide, *pretendedLargestSide) : *cardLargestSide;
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
        Margins cut;
        file >> cut.left >> cut.top >> cut.right >> cut.bottom;
        file >> sprite.solid.min.x >> sprite.solid.min.y >> sprite.solid.max.x >> sprite.solid.max.y;
        sprite.uv = {(corner + Vec2{0, extent.y}) / Vec2{size}, (corner + Vec2{extent.x, 0}) / Vec2{size}};
        sprite.pivot = {pivot.x / sprite.size.x, 1 - pivot.y / sprite.size.y};
        sprite.opaque = {Vec2{cut.left, cut.bottom} / extent, 1.f - Vec2{cut.right, cut.top} / extent};
    }
    if (!file.ignore()) throw std::runtime_error("there is no art sheet \"" + sheet + '"');

    // The screen's density is made when the atlas is first drawn, like any new texture.
    atlas.size = size;
    atlas.taken = DensityFor(artNeeds, size);
    const Texture::Maker maker = AtlasMaker(sheet, atlas.taken);
    const Texture::Format format{.mipmaps = mipmaps, .halfMipmap = atlas.taken.smaller && !mipmaps};
    atlas.texture = std::make_shared<Texture>(SizeIn(size, atlas.taken.density), format,
                                              [maker] { return maker().texels; });
    atlas.texture->MayLetGo(maker);
    // While OpenGL starts, the first picture's atlases are decoded beside it, and those of a scene that is
    // built behind the running one while it runs on.
    const bool firstPicture = Screen::Exists() && Screen::Get().BeforeFirstPicture();
    if (firstPicture || (Stage::Exists() && Stage::Get().BuildingBehind())) atlas.texture->MakeAhead();
    return atlas;
}

/// Takes the densities that suit the screen and the card now.
void FollowScreen(int largestSide) {
    const ArtNeeds wanted = NeedsNow(largestSide);
    if (wanted == *artNeeds) return;
    artNeeds = wanted;
    for (auto& [sheet, atlas] : *atlases) {
        const ArtDensity density = DensityFor(wanted, atlas.size);
        if (density == atlas.taken) continue;
        atlas.taken = density;
        atlas.texture->Remake(AtlasMaker(sheet, density));
    }
}

}  // namespace

Sprite::Sprite(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    const std::string sheet = name.substr(0, slash);
    if (!atlases->contains(sheet)) {
        FollowScreen(artNeeds->largestSide);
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
    // What it keeps of the kept part and of the solid one, in its own fractions.
    const auto within = [&](const Rect& whole) {
        const Vec2 a = (whole.min - fractions.min) / fractions.Size();
        const Vec2 b = (whole.max - fractions.min) / fractions.Size();
        return Rect{glm::min(a, b), glm::max(a, b)}.Intersection(WHOLE);
    };
    part.opaque = within(opaque);
    part.solid = solid.Empty() ? Rect{} : within(solid);
    return part;
}

void MatchArtToScreen() {
    FollowScreen(LargestSideOfCard());
    Texture::LetGoOfUnused(SECONDS_KEPT_UNDRAWN);
}

void PretendLargestTextureSide(int texels) {
    pretendedLargestSide = texels;
}

void ReleaseUnusedArt() {
    std::erase_if(*atlases, [](const auto& entry) { return entry.second.texture.use_count() == 1; });
}

}  // namespace engine
