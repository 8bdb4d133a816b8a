#pragma once

#include "platform/core/Color.h"
#include "platform/render/Texture.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace render {

// How a surface takes light.
enum class Shading {
    Lit,   // Sun, sky and haze, or the light map where the renderer has one.
    Unlit, // The texture times the colour, as it stands.
};

// How a surface covers what lies behind it.
enum class Blend { Opaque, Transparent, Additive };

// A texture with the part of it that the surface shows: texture coordinates are multiplied by `scale`, then `offset`
// is added.
struct TextureSlot {
    TexturePtr texture;
    core::Vec2 offset{0, 0};
    core::Vec2 scale{1, 1};
};

inline constexpr int kStickerLayers = 4;

// The look of a surface: a main texture and, over it, four sticker layers that show only within their own unit square,
// each with its offset and scale. A material is a value: a renderer shares one until it asks for its own copy.
//
// The texture properties are also reachable by name, as content refers to them: "_MainTex" and "_StickerTex_1" to
// "_StickerTex_4".
class Material {
public:
    Material() = default;
    explicit Material(TexturePtr mainTexture, core::Color color = core::kWhite);
    Material(const Material& other);
    Material& operator=(const Material& other);

    // Sorts draws by state; a copy gets an id of its own.
    std::uint32_t id() const { return id_; }

    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    core::Color color = core::kWhite;
    bool doubleSided = false;

    // Strength and sharpness of the sun's highlight, for bare metal and the like; 0 for none.
    float specular = 0;
    float glossiness = 32;

    TextureSlot main;
    std::array<TextureSlot, kStickerLayers> stickers;

    bool hasStickers() const;

    // Null for a name that is not one of the five properties, which is logged once per call.
    TextureSlot* slot(std::string_view property);
    void setTexture(std::string_view property, TexturePtr texture);
    void setTextureOffset(std::string_view property, core::Vec2 offset);
    void setTextureScale(std::string_view property, core::Vec2 scale);
    TexturePtr texture(std::string_view property);

private:
    std::uint32_t id_ = nextId();
    static std::uint32_t nextId();
};

using MaterialPtr = std::shared_ptr<Material>;

inline constexpr std::string_view kMainTexture = "_MainTex";

} // namespace render
