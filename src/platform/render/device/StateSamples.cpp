#include "platform/render/device/StateSamples.h"

#include "platform/render/Effect.h"
#include "platform/render/device/DrawCall.h"
#include "platform/render/device/DrawList.h"
#include "platform/render/device/MeshCache.h"
#include "platform/render/device/OverlayPass.h"
#include "platform/render/device/ProgramSet.h"
#include "platform/render/device/SurfacePass.h"
#include "platform/render/device/TextureCache.h"

#include <algorithm>

namespace render::device {
namespace {

// The kinds of texture that a frame samples, each set up as the texture cache or the render targets set it up.
enum Picture : std::size_t { White, Repeating, Clamped, Plain, Uneven, kPictures };

// The ways a surface is drawn: its blending, main texture, and whether its camera fades between UI layers.
struct Look {
    Blend blend;
    Picture picture;
    bool fading;
    bool doubleSided = false;
};

// The commonest first, should the first screen come before all are drawn.
constexpr std::array<Look, 10> kLooks{{
    {Blend::Opaque, White, false},
    {Blend::Opaque, Repeating, false},
    {Blend::Opaque, White, true},
    {Blend::Opaque, Repeating, true},
    {Blend::Additive, White, false, true},
    {Blend::Transparent, White, false, true},
    {Blend::Opaque, Clamped, false},
    {Blend::Opaque, Clamped, true},
    {Blend::Transparent, Repeating, false},
    {Blend::Additive, Repeating, false},
}};

// Effects are drawn transparent or additive, on a plain, a clamped or a repeating picture.
constexpr std::array<Picture, 3> kEffectPictures{Plain, Clamped, Repeating};

constexpr std::size_t kSkySamples = 1;
constexpr std::size_t kOverlaySamples = 1;
// A camera in a rectangle of the UI clears its depth, or its colour too, within the scissor; the driver draws such a
// clear as a quad of its own.
constexpr std::array<GLbitfield, 2> kClears{GL_DEPTH_BUFFER_BIT, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT};

struct SurfaceSample {
    int variant;
    const Look* look;
};

// Look by look, models before skinned meshes and maps. A light map belongs to a map, which no camera between UI
// layers shows, so lit maps are never drawn fading.
const std::vector<SurfaceSample>& surfaceSamples() {
    static const std::vector<SurfaceSample> samples = [] {
        std::vector<int> variants = ProgramSet::surfaceVariants();
        std::ranges::stable_partition(variants, [](int variant) { return !(variant & (kSkinned | kLightmapped)); });
        std::vector<SurfaceSample> all;
        for (const Look& look : kLooks) {
            for (const int variant : variants) {
                if (!(look.fading && (variant & kLightmapped))) all.push_back({variant, &look});
            }
        }
        return all;
    }();
    return samples;
}

std::size_t effectSamples() { return kEffectPictures.size() * 2; }

MeshData triangle() {
    MeshData data;
    data.vertices.resize(3);
    data.indices = {0, 1, 2};
    return data;
}

} // namespace

StateSamples::StateSamples()
    : plain_(std::make_shared<Mesh>(triangle())),
      skinned_(std::make_shared<Mesh>(triangle(), std::vector<SkinWeights>(3))) {
    const auto picture = [](core::IVec2 size, Sampling sampling) {
        return std::make_shared<Texture>(Image{size, Pixel{255, 255, 255, 255}}, sampling);
    };
    // A texture's sampling is set from its kind, as the texture cache sets it; the sizes differ where the driver
    // keys by whether a side is a power of two.
    textures_[White] = nullptr;
    textures_[Repeating] = picture({4, 4}, {.repeats = true, .hasMipLevels = true});
    textures_[Clamped] = picture({4, 4}, {.repeats = false, .hasMipLevels = true});
    textures_[Plain] = picture({4, 4}, {});
    textures_[Uneven] = picture({3, 5}, {});
    effectStream_.describe<EffectVertex>(3);
    glBindVertexArray(0);
}

std::size_t StateSamples::count() {
    return kClears.size() + kSkySamples + effectSamples() + kOverlaySamples + surfaceSamples().size();
}

void StateSamples::draw(std::size_t index, core::IVec2 size, const Passes& passes) {
    glViewport(0, 0, size.x, size.y);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    if (index < kClears.size()) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, std::max(size.x / 2, 1), std::max(size.y / 2, 1));
        glClear(kClears[index]);
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    index -= kClears.size();
    if (index < kSkySamples) {
        passes.drawSky(graphics_, core::Mat4{1});
        return;
    }
    index -= kSkySamples;
    if (index < effectSamples()) {
        drawEffect(index, passes);
        return;
    }
    index -= effectSamples();
    if (index < kOverlaySamples) {
        drawOverlay(size, passes);
        return;
    }
    index -= kOverlaySamples;
    if (index >= surfaceSamples().size()) return;
    // As a camera draws, within its rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, size.x, size.y);
    const SurfaceSample& sample = surfaceSamples()[index];
    Material material{textures_[sample.look->picture]};
    material.blend = sample.look->blend;
    material.doubleSided = sample.look->doubleSided;
    drawSurface(sample.variant, std::move(material), sample.look->fading, passes);
    glDisable(GL_SCISSOR_TEST);
}

void StateSamples::drawOverlay(core::IVec2 size, const Passes& passes) {
    Overlay overlay;
    overlay.vertices.resize(3);
    for (const Picture picture : {White, Plain, Uneven, Clamped}) {
        overlay.indices.insert(overlay.indices.end(), {0, 1, 2});
        overlay.batches.push_back({.texture = textures_[picture], .indexCount = 3});
    }
    passes.overlay.draw(overlay, size, passes.programs, passes.textures, stats_, [](Camera&, core::IVec2, float) {});
}

void StateSamples::drawSurface(int variant, Material material, bool fading, const Passes& passes) {
    const MeshCache::Buffers& buffers = passes.meshes.get((variant & kSkinned) ? skinned_ : plain_);
    const DrawItem item{.key = 0,
                        .distance = 0,
                        .variant = variant,
                        .material = &material,
                        .buffers = &buffers,
                        .model = core::Mat4{1},
                        .lightmap = (variant & kLightmapped) ? &textures_[Uneven] : nullptr,
                        .lightmapST = {1, 1, 0, 0},
                        .skinned = nullptr,
                        .probe = {1, 1, 1, 1},
                        .indexCount = 3,
                        .firstIndex = 0,
                        .elements = nullptr};
    passes.surfaces.draw({&item, 1}, passes.programs, passes.textures, graphics_, core::Mat4{1}, {},
                         fading ? 0.5f : 1.0f, stats_);
}

void StateSamples::drawEffect(std::size_t look, const Passes& passes) {
    // As the effect pass sets its state.
    passes.programs.use(passes.programs.effect(), graphics_, core::Mat4{1}, {});
    effectStream_.bind();
    effectStream_.upload(std::vector<EffectVertex>(3), {0, 1, 2});
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    passes.textures.bind(textures_[kEffectPictures[look / 2]], kMainUnit);
    glBlendFunc(GL_SRC_ALPHA, look % 2 ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    drawTriangles(3, 0, stats_);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace render::device
