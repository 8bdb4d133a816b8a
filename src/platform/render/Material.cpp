/*
 * Keeps a material's identity apart from its look, and finds its texture slots by property name.
 * Copying carries over the look but leaves each object its own id. The setters and the getter by
 * name all go through slot(), so an unknown name is logged there and the call then changes
 * nothing.
 */
#include "platform/render/Material.h"

#include "platform/core/Log.h"

namespace render {
namespace {

constexpr std::string_view kStickerPrefix = "_StickerTex_";

} // namespace

Material::Material(TexturePtr mainTexture, core::Color color) : color(color), main{std::move(mainTexture)} {}

// id_ is absent from this list, so its default initialiser runs and draws a fresh number. A new
// field must be added here and in operator=, or copies silently lose it.
Material::Material(const Material& other)
    : shading(other.shading), blend(other.blend), color(other.color), doubleSided(other.doubleSided),
      specular(other.specular), glossiness(other.glossiness), main(other.main), stickers(other.stickers) {}

Material& Material::operator=(const Material& other) {
    const std::uint32_t id = id_;
    shading = other.shading;
    blend = other.blend;
    color = other.color;
    doubleSided = other.doubleSided;
    specular = other.specular;
    glossiness = other.glossiness;
    main = other.main;
    stickers = other.stickers;
    id_ = id;
    return *this;
}

std::uint32_t Material::nextId() {
    static std::uint32_t next = 1;
    return next++;
}

bool Material::hasStickers() const {
    return std::ranges::any_of(stickers, [](const TextureSlot& sticker) { return sticker.texture != nullptr; });
}

TextureSlot* Material::slot(std::string_view property) {
    if (property == kMainTexture) return &main;
    // Exactly one character may follow the prefix, so "_StickerTex_12" is refused.
    if (property.size() == kStickerPrefix.size() + 1 && property.starts_with(kStickerPrefix)) {
        // '1' gives layer 0 and '4' gives 3; '0' gives -1 and '5' gives 4, which the range check
        // turns away.
        const int layer = property.back() - '1';
        if (layer >= 0 && layer < kStickerLayers) return &stickers[static_cast<std::size_t>(layer)];
    }
    core::logError("A material has no texture property \"{}\".", property);
    return nullptr;
}

void Material::setTexture(std::string_view property, TexturePtr texture) {
    if (TextureSlot* found = slot(property)) found->texture = std::move(texture);
}

void Material::setTextureOffset(std::string_view property, core::Vec2 offset) {
    if (TextureSlot* found = slot(property)) found->offset = offset;
}

void Material::setTextureScale(std::string_view property, core::Vec2 scale) {
    if (TextureSlot* found = slot(property)) found->scale = scale;
}

TexturePtr Material::texture(std::string_view property) {
    const TextureSlot* found = slot(property);
    return found ? found->texture : nullptr;
}

} // namespace render
