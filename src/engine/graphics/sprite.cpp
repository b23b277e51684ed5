#include "engine/graphics/sprite.h"

#include <fstream>
#include <map>

#include <zstd.h>

#include "engine/core/assets.h"
#include "engine/core/lasting.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

/// The sprites of one sheet. They hold no texture, so that its use count tells whether any is in use.
struct Atlas {
    std::shared_ptr<Texture> texture;
    std::map<std::string, Sprite, std::less<>> sprites;
};

Lasting<std::map<std::string, Atlas>> atlases;

Texture::Texels Unpack(const std::string& asset, std::size_t offset, IVec2 size) {
    const std::string file = ReadAsset(asset);
    Texture::Texels texels(static_cast<std::size_t>(size.x) * size.y * 4);
    if (ZSTD_decompress(texels.data(), texels.size(), &file.at(offset), file.size() - offset) !=
        texels.size()) {
        throw std::runtime_error(asset + " is damaged");
    }
    return texels;
}

Atlas LoadAtlas(const std::string& sheet) {
    const std::string asset = "art/" + sheet + ".atlas";
    std::ifstream file(AssetPath(asset), std::ios::binary);
    std::string word;
    IVec2 size;
    bool mipmaps = false;
    int count = 0;
    file >> word >> size.x >> size.y >> mipmaps >> count;

    Atlas atlas;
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

    const std::size_t offset = file.tellg();
    atlas.texture = std::make_shared<Texture>(size, Texture::Format{.mipmaps = mipmaps},
                                              [=] { return Unpack(asset, offset, size); });
    return atlas;
}

}  // namespace

Sprite::Sprite(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    const std::string sheet = name.substr(0, slash);
    if (!atlases->contains(sheet)) atlases->emplace(sheet, LoadAtlas(sheet));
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

void ReleaseUnusedArt() {
    std::erase_if(*atlases, [](const auto& entry) { return entry.second.texture.use_count() == 1; });
}

}  // namespace engine
