#include "platform/render/MuzzleFlash.h"

#include <array>
#include <cmath>

namespace render {
namespace {

// The picture holds the star on its left half and a tongue, seen from the side with the muzzle at its left edge, on
// its right half.
constexpr int kHalf = 64;
constexpr int kPetals = 7;
// The petals' lengths, as shares of the star's radius: uneven, so that no two turns of the flash match.
constexpr std::array<float, kPetals> kPetalReach{1.0f, 0.62f, 0.86f, 0.55f, 0.94f, 0.7f, 0.8f};

// Hot white in the middle, through yellow to a deep orange where the flame thins out.
core::Color flameAt(float heat) {
    const core::Vec3 white{1, 0.97f, 0.88f}, yellow{1, 0.8f, 0.32f}, orange{1, 0.42f, 0.08f};
    const float t = core::clamp01(heat);
    const core::Vec3 colour =
        t > 0.6f ? glm::mix(yellow, white, (t - 0.6f) / 0.4f) : glm::mix(orange, yellow, t / 0.6f);
    return {colour.x, colour.y, colour.z, core::clamp01(heat * 1.4f)};
}

float smooth(float edge0, float edge1, float x) {
    const float t = core::clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// The star seen end on: a round core and petals whose reach follows the angle.
float starHeat(core::Vec2 at) {
    const float radius = glm::length(at);
    const float turn = (std::atan2(at.y, at.x) / (2 * core::kPi) + 0.5f) * kPetals;
    const int petal = static_cast<int>(std::floor(turn)) % kPetals;
    const float across = turn - std::floor(turn);         // 0..1 across one petal.
    const float narrow = 1 - std::abs(across - 0.5f) * 2; // 1 on the petal's spine.
    const float reach = kPetalReach[static_cast<std::size_t>(petal)] * (0.35f + 0.65f * narrow * narrow);
    const float petals = 1 - smooth(reach * 0.55f, reach, radius);
    const float core = 1 - smooth(0.0f, 0.38f, radius);
    return std::max(core, petals * 0.75f);
}

// The tongue from the side: widest a little way out from the muzzle, tapering to a point, with a ragged edge.
float tongueHeat(core::Vec2 at) {
    const float along = at.x; // 0 at the muzzle, 1 at the tip.
    const float width =
        0.55f * std::sin(core::kPi * std::pow(core::clamp01(along), 0.6f)) * (0.85f + 0.15f * std::sin(along * 23.0f));
    const float side = std::abs(at.y);
    const float body = 1 - smooth(width * 0.4f, width + 1e-3f, side);
    const float fade = 1 - smooth(0.35f, 1.0f, along);
    return body * (0.45f + 0.55f * fade);
}

TexturePtr flashPicture() {
    static const TexturePtr picture = std::make_shared<Texture>(
        core::IVec2{2 * kHalf, kHalf},
        [](Image& image) {
            for (int y = 0; y < kHalf; ++y) {
                for (int x = 0; x < kHalf; ++x) {
                    const core::Vec2 star = (core::Vec2{x, y} + 0.5f) / (kHalf * 0.5f) - 1.0f;
                    image.at(x, y) = Pixel::from(flameAt(starHeat(star)));
                    const core::Vec2 tongue{(static_cast<float>(x) + 0.5f) / kHalf,
                                            (static_cast<float>(y) + 0.5f) / (kHalf * 0.5f) - 1.0f};
                    image.at(kHalf + x, y) = Pixel::from(flameAt(tongueHeat(tongue)));
                }
            }
        },
        Sampling{.hasMipLevels = true});
    return picture;
}

void quad(MeshData& mesh, core::Vec3 corner, core::Vec3 across, core::Vec3 up, core::Vec2 uvFrom, core::Vec2 uvTo) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const core::Vec3 normal = glm::normalize(glm::cross(across, up));
    const std::array<core::Vec3, 4> points{corner, corner + across, corner + across + up, corner + up};
    const std::array<core::Vec2, 4> uvs{uvFrom, {uvTo.x, uvFrom.y}, uvTo, {uvFrom.x, uvTo.y}};
    for (std::size_t i = 0; i < 4; ++i)
        mesh.vertices.push_back({.position = points[i], .normal = normal, .uv = uvs[i], .lightmapUv = uvs[i]});
    mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
}

} // namespace

MeshData muzzleFlashMesh(float length) {
    MeshData mesh;
    const float star = length * 0.5f;
    const float tongue = length * 0.45f;
    // End on, a little out from the muzzle so that the barrel's tip does not cut it.
    quad(mesh, {-star, -star, length * 0.05f}, {2 * star, 0, 0}, {0, 2 * star, 0}, {0, 0}, {0.5f, 1});
    // Along the barrel, upright and flat.
    quad(mesh, {0, -tongue, 0}, {0, 0, length}, {0, 2 * tongue, 0}, {0.5f, 0}, {1, 1});
    quad(mesh, {-tongue, 0, 0}, {0, 0, length}, {2 * tongue, 0, 0}, {0.5f, 0}, {1, 1});
    return mesh;
}

std::shared_ptr<Material> muzzleFlashMaterial() {
    static const std::shared_ptr<Material> look = [] {
        auto made = std::make_shared<Material>(flashPicture());
        made->shading = Shading::Unlit;
        made->blend = Blend::Additive;
        made->doubleSided = true;
        return made;
    }();
    return look;
}

} // namespace render
