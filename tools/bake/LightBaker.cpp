#include "bake/LightBaker.h"

#include "bake/RayScene.h"
#include "platform/core/Random.h"
#include "platform/level/MapScene.h"
#include "platform/paint/MaterialPainter.h"

#include <atomic>
#include <cstdlib>
#include <thread>

namespace bake {
namespace {

using core::Vec2;
using core::Vec3;
using level::Surface;

// Rays start this far off a surface, so that they do not meet the surface they leave.
constexpr float kBias = 0.02f;
constexpr float kFarthest = 1000;
// The light map holds half the light, so that twice the open sky still fits.
constexpr float kStoredShare = 0.5f;
constexpr int kDilationPasses = 6;
// The light gathered from the sky and the bounces is smoothed over this many texels on each side, among texels of the
// same plane: a few dozen rays a texel leave blotches that show most in dim rooms.
constexpr int kSmoothingReach = 2;
// Texels lie in the same plane when their normals agree this closely and they are this near each other's plane.
constexpr float kSamePlaneCosine = 0.99f;
constexpr float kSamePlaneDistance = 0.03f;
// The renderer multiplies the painted colours by the light map as they stand, without turning them into linear light
// first, so the map holds the light as the eye sees it: linear light to this power. A room at a thirtieth of the
// daylight then reads as dim rather than black, as it does to a player whose eyes have adjusted.
constexpr float kSeenLight = 1 / 2.2f;
// The light of the bounces beyond the last one gathered, as a share of the open sky that every texel receives: it
// matters only where little else arrives, deep in rooms.
constexpr float kFurtherBounces = 0.3f;

struct Triangle {
    std::array<Vec3, 3> corners;
    std::array<Vec2, 3> lightmap; // In texels.
    Vec3 normal;
    Vec3 albedo;
    bool baked;
};

struct Texel {
    Vec3 position;
    Vec3 normal;
    bool covered = false;
};

Vec3 linearOf(core::Color color) { return {color.r, color.g, color.b}; }

// The average colour of each painted surface, which is the share of light it throws back.
std::array<Vec3, level::kSurfaceCount> surfaceAlbedos() {
    std::array<Vec3, level::kSurfaceCount> albedos;
    albedos.fill(Vec3{0.8f});
    const std::array<std::pair<Surface, paint::MaterialTexture>, 7> painted{
        {{Surface::Plaster, paint::MaterialTexture::Plaster},
         {Surface::Brick, paint::MaterialTexture::Brick},
         {Surface::Paving, paint::MaterialTexture::Paving},
         {Surface::Planks, paint::MaterialTexture::Planks},
         {Surface::SheetMetal, paint::MaterialTexture::SheetMetal},
         {Surface::Sand, paint::MaterialTexture::Sand},
         {Surface::Snow, paint::MaterialTexture::Snow}}};
    constexpr int kSampleSide = 64;
    for (const auto& [surface, material] : painted) {
        render::Image image{{kSampleSide, kSampleSide}};
        paint::paintMaterial(material, 1, image);
        Vec3 sum{0};
        for (const render::Pixel& pixel : image.pixels())
            sum += linearOf(pixel.color());
        albedos[static_cast<std::size_t>(surface)] = sum / static_cast<float>(image.pixels().size());
    }
    return albedos;
}

std::vector<Triangle> trianglesOf(const level::MapGeometry& map) {
    const auto albedos = surfaceAlbedos();
    const Vec2 size{map.lightmapSize};
    std::vector<Triangle> triangles;
    for (const level::Piece& piece : map.pieces) {
        for (const level::PieceMesh& mesh : piece.meshes) {
            if (mesh.surface == Surface::Skyline || mesh.surface == Surface::Water) continue;
            const auto& vertices = mesh.mesh.vertices;
            const auto& indices = mesh.mesh.indices;
            for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
                Triangle triangle{};
                for (std::size_t corner = 0; corner < 3; ++corner) {
                    const render::Vertex& vertex = vertices[indices[at + corner]];
                    triangle.corners[corner] = vertex.position;
                    triangle.lightmap[corner] = vertex.lightmapUv * size;
                }
                const Vec3 cross =
                    glm::cross(triangle.corners[1] - triangle.corners[0], triangle.corners[2] - triangle.corners[0]);
                if (glm::length(cross) < 1e-9f) continue;
                triangle.normal = glm::normalize(cross);
                const render::Vertex& first = vertices[indices[at]];
                triangle.albedo = albedos[static_cast<std::size_t>(mesh.surface)] * linearOf(first.color.color());
                triangle.baked = level::isBaked(mesh.surface);
                triangles.push_back(triangle);
            }
        }
    }
    return triangles;
}

// Every texel whose centre lies on a baked triangle, with the point and normal there.
std::vector<Texel> rasterise(const std::vector<Triangle>& triangles, core::IVec2 size) {
    std::vector<Texel> texels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    for (const Triangle& triangle : triangles) {
        if (!triangle.baked) continue;
        const auto& [a, b, c] = triangle.lightmap;
        const Vec2 low = glm::floor(glm::min(a, glm::min(b, c)));
        const Vec2 high = glm::ceil(glm::max(a, glm::max(b, c)));
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (std::abs(area) < 1e-12f) continue;
        bool any = false;
        const auto place = [&](int x, int y, Vec3 weights) {
            if (x < 0 || y < 0 || x >= size.x || y >= size.y) return;
            Texel& texel = texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + x];
            texel.position =
                triangle.corners[0] * weights.x + triangle.corners[1] * weights.y + triangle.corners[2] * weights.z;
            texel.normal = triangle.normal;
            texel.covered = true;
            any = true;
        };
        for (int y = core::truncateToInt(low.y); y < core::truncateToInt(high.y); ++y) {
            for (int x = core::truncateToInt(low.x); x < core::truncateToInt(high.x); ++x) {
                const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                const float wb = ((p.x - a.x) * (c.y - a.y) - (p.y - a.y) * (c.x - a.x)) / area;
                const float wc = ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / area;
                const float wa = 1 - wb - wc;
                constexpr float kEdge = -1e-4f;
                if (wa >= kEdge && wb >= kEdge && wc >= kEdge) place(x, y, {wa, wb, wc});
            }
        }
        // A sliver too thin to hold a texel centre still lights the texel it lies in.
        if (!any) {
            const Vec2 centre = (a + b + c) / 3.0f;
            place(core::truncateToInt(centre.x), core::truncateToInt(centre.y), Vec3{1.0f / 3});
        }
    }
    return texels;
}

// A frame round the normal, for turning hemisphere samples.
std::pair<Vec3, Vec3> tangentsOf(Vec3 normal) {
    const Vec3 helper = std::abs(normal.y) < 0.99f ? core::kUp : core::kRight;
    const Vec3 tangent = glm::normalize(glm::cross(helper, normal));
    return {tangent, glm::cross(normal, tangent)};
}

// The i-th of n directions over the hemisphere round the normal, more of them near the normal as the cosine law
// weighs them, each within its own stratum.
Vec3 hemisphere(int index, int count, Vec3 normal, core::Random& random) {
    const int columns = std::max(1, core::truncateToInt(std::sqrt(static_cast<double>(count))));
    const int rows = (count + columns - 1) / columns;
    const auto [row, column] = std::div(index, columns);
    const float u = (static_cast<float>(column) + random.value()) / static_cast<float>(columns);
    const float v = (static_cast<float>(row) + random.value()) / static_cast<float>(rows);
    const float radius = std::sqrt(u);
    const float angle = 2 * core::kPi * v;
    const auto [tangent, bitangent] = tangentsOf(normal);
    return glm::normalize(tangent * (radius * std::cos(angle)) + bitangent * (radius * std::sin(angle)) +
                          normal * std::sqrt(std::max(0.0f, 1 - u)));
}

class Baker {
public:
    Baker(const level::MapGeometry& map, const BakeSettings& settings)
        : map_(map), settings_(settings), triangles_(trianglesOf(map)), scene_(makeScene()) {
        const level::MapLight& light = map.light;
        towardsSun_ = glm::normalize(light.towardsSun);
        sun_ = linearOf(light.sun) * light.sunStrength;
        zenith_ = linearOf(light.zenith) * light.skyStrength;
        horizon_ = linearOf(light.horizon) * light.skyStrength;
        ground_ = linearOf(light.ground) * light.skyStrength;
    }

    level::BakedLight bake() {
        const core::IVec2 size = map_.lightmapSize;
        texels_ = rasterise(triangles_, size);
        const std::size_t count = texels_.size();
        sunLight_.assign(count, Vec3{0});
        direct_.assign(count, Vec3{0});
        inParallel(count, [&](std::size_t at) { lightDirect(at); });
        final_ = direct_;
        for (int bounce = 0; bounce < std::max(1, settings_.bounces); ++bounce) {
            const std::vector<Vec3> previous = std::move(final_);
            final_.assign(count, Vec3{0});
            inParallel(count, [&](std::size_t at) { lightBounce(at, bounce, previous); });
        }
        smoothGathered(size);
        const Vec3 further = (zenith_ + horizon_) * (0.5f * kFurtherBounces);
        for (std::size_t at = 0; at < count; ++at)
            final_[at] += further;

        level::BakedLight light;
        light.fingerprint = map_.fingerprint();
        light.lightmap = encode(size);
        light.probes = probes();
        return light;
    }

private:
    RayScene makeScene() const {
        std::vector<Vec3> vertices;
        std::vector<std::uint32_t> indices;
        vertices.reserve(triangles_.size() * 3);
        for (const Triangle& triangle : triangles_) {
            for (const Vec3& corner : triangle.corners) {
                indices.push_back(static_cast<std::uint32_t>(vertices.size()));
                vertices.push_back(corner);
            }
        }
        return RayScene{vertices, indices};
    }

    template <class Work>
    void inParallel(std::size_t count, const Work& work) const {
        constexpr std::size_t kChunk = 4096;
        std::atomic<std::size_t> next{0};
        const auto run = [&] {
            for (std::size_t start = next.fetch_add(kChunk); start < count; start = next.fetch_add(kChunk)) {
                for (std::size_t at = start; at < std::min(start + kChunk, count); ++at)
                    work(at);
            }
        };
        std::vector<std::thread> threads;
        for (int thread = 1; thread < std::max(1, settings_.threads); ++thread)
            threads.emplace_back(run);
        run();
        for (std::thread& thread : threads)
            thread.join();
    }

    Vec3 skyRadiance(Vec3 direction) const {
        if (direction.y < 0) return ground_;
        return glm::mix(horizon_, zenith_, std::pow(direction.y, 0.55f));
    }

    // The share of the sun's disc that a point sees.
    float sunVisibility(Vec3 from, core::Random& random) const {
        const auto [tangent, bitangent] = tangentsOf(towardsSun_);
        int open = 0;
        for (int ray = 0; ray < settings_.sunRays; ++ray) {
            const float angle =
                2 * core::kPi * (static_cast<float>(ray) + random.value()) / static_cast<float>(settings_.sunRays);
            const float reach = settings_.sunRadius * std::sqrt(random.value());
            const Vec3 direction = glm::normalize(towardsSun_ + tangent * (std::cos(angle) * reach) +
                                                  bitangent * (std::sin(angle) * reach));
            if (!scene_.occluded(from, direction, kFarthest)) ++open;
        }
        return static_cast<float>(open) / static_cast<float>(std::max(settings_.sunRays, 1));
    }

    void lightDirect(std::size_t at) {
        const Texel& texel = texels_[at];
        if (!texel.covered) return;
        core::Random random{at * 2654435761u + 1};
        const Vec3 from = texel.position + texel.normal * kBias;
        const float facing = glm::dot(texel.normal, towardsSun_);
        if (facing > 0) sunLight_[at] = sun_ * (facing * sunVisibility(from, random));
        Vec3 sky{0};
        for (int ray = 0; ray < settings_.skyRays; ++ray) {
            const Vec3 direction = hemisphere(ray, settings_.skyRays, texel.normal, random);
            if (!scene_.occluded(from, direction, kFarthest)) sky += skyRadiance(direction);
        }
        direct_[at] = sunLight_[at] + sky / static_cast<float>(settings_.skyRays);
    }

    // The light that a surface where a ray met it throws back, from the light it received (one value a texel).
    Vec3 lightAt(const RayHit& hit, const std::vector<Vec3>& received) const {
        const Triangle& triangle = triangles_[hit.triangle];
        if (!triangle.baked) return triangle.albedo * 0.5f;
        const Vec2 texel =
            triangle.lightmap[0] * (1 - hit.u - hit.v) + triangle.lightmap[1] * hit.u + triangle.lightmap[2] * hit.v;
        const core::IVec2 size = map_.lightmapSize;
        const int x = std::clamp(core::truncateToInt(texel.x), 0, size.x - 1);
        const int y = std::clamp(core::truncateToInt(texel.y), 0, size.y - 1);
        return received[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + x] * triangle.albedo;
    }

    Vec3 gather(Vec3 from, Vec3 normal, int rays, const std::vector<Vec3>& received, core::Random& random) const {
        Vec3 light{0};
        for (int ray = 0; ray < rays; ++ray) {
            const Vec3 direction = hemisphere(ray, rays, normal, random);
            const std::optional<RayHit> hit = scene_.intersect(from, direction, kFarthest);
            light += hit ? lightAt(*hit, received) : skyRadiance(direction);
        }
        return light / static_cast<float>(rays);
    }

    // The sun and the sky again, and what the surfaces round the texel throw back of the light they received in the
    // pass before.
    void lightBounce(std::size_t at, int bounce, const std::vector<Vec3>& previous) {
        const Texel& texel = texels_[at];
        if (!texel.covered) return;
        core::Random random{at * 2654435761u + 7 + static_cast<std::size_t>(bounce) * 97};
        final_[at] = sunLight_[at] +
                     gather(texel.position + texel.normal * kBias, texel.normal, settings_.skyRays, previous, random);
    }

    // Sun shadows keep their edges: only the gathered part, the final light less the sun, is averaged.
    void smoothGathered(core::IVec2 size) {
        std::vector<Vec3> smoothed = final_;
        inParallel(final_.size(), [&](std::size_t at) {
            const Texel& texel = texels_[at];
            if (!texel.covered) return;
            const int x = static_cast<int>(at % static_cast<std::size_t>(size.x));
            const int y = static_cast<int>(at / static_cast<std::size_t>(size.x));
            Vec3 sum{0};
            int count = 0;
            for (int ny = std::max(0, y - kSmoothingReach); ny <= std::min(size.y - 1, y + kSmoothingReach); ++ny) {
                for (int nx = std::max(0, x - kSmoothingReach); nx <= std::min(size.x - 1, x + kSmoothingReach); ++nx) {
                    const std::size_t near = static_cast<std::size_t>(ny) * static_cast<std::size_t>(size.x) + nx;
                    const Texel& other = texels_[near];
                    if (!other.covered || glm::dot(other.normal, texel.normal) < kSamePlaneCosine ||
                        std::abs(glm::dot(other.position - texel.position, texel.normal)) > kSamePlaneDistance)
                        continue;
                    sum += final_[near] - sunLight_[near];
                    ++count;
                }
            }
            smoothed[at] = sunLight_[at] + sum / static_cast<float>(count);
        });
        final_ = std::move(smoothed);
    }

    render::Image encode(core::IVec2 size) const {
        std::vector<Vec3> light = final_;
        std::vector<char> known(light.size());
        for (std::size_t at = 0; at < light.size(); ++at)
            known[at] = texels_[at].covered ? 1 : 0;
        // Texels off every face take the average of their lit neighbours, pass by pass outwards.
        for (int pass = 0; pass < kDilationPasses; ++pass) {
            std::vector<char> next = known;
            std::vector<Vec3> grown = light;
            for (int y = 0; y < size.y; ++y) {
                for (int x = 0; x < size.x; ++x) {
                    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + x;
                    if (known[at]) continue;
                    Vec3 sum{0};
                    int count = 0;
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int nx = x + dx;
                            const int ny = y + dy;
                            if (nx < 0 || ny < 0 || nx >= size.x || ny >= size.y) continue;
                            const std::size_t near =
                                static_cast<std::size_t>(ny) * static_cast<std::size_t>(size.x) + nx;
                            if (!known[near]) continue;
                            sum += light[near];
                            ++count;
                        }
                    }
                    if (count == 0) continue;
                    grown[at] = sum / static_cast<float>(count);
                    next[at] = 1;
                }
            }
            light = std::move(grown);
            known = std::move(next);
        }
        render::Image image{size, render::Pixel{128, 128, 128, 255}};
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + x;
                if (!known[at]) continue;
                const Vec3 stored = glm::pow(glm::max(light[at], Vec3{0}), Vec3{kSeenLight}) * kStoredShare;
                image.at(x, y) = render::Pixel::from({stored.x, stored.y, stored.z, 1});
            }
        }
        return image;
    }

    // Nothing moves inside a wall, and the light there is dark, so a probe there would only darken its neighbours.
    bool insideASolid(Vec3 point) const {
        return std::ranges::any_of(map_.solids, [&](const level::Solid& solid) {
            const Vec3 local = glm::inverse(solid.rotation) * (point - solid.centre);
            return glm::all(glm::lessThan(glm::abs(local), solid.size * 0.5f));
        });
    }

    // Sky, bounce and sun at points of a grid over the playable ground, for whatever moves there.
    level::LightProbes probes() const {
        level::LightProbes grid;
        const float spacing = settings_.probeSpacing;
        grid.spacing = spacing;
        grid.origin = {-map_.size.x * 0.5f, 0.5f, -map_.size.y * 0.5f};
        grid.counts = {core::truncateToInt(map_.size.x / spacing) + 1, 5,
                       core::truncateToInt(map_.size.y / spacing) + 1};
        grid.values.resize(static_cast<std::size_t>(grid.counts.x) * grid.counts.y * grid.counts.z);
        const Vec3 openSky = (zenith_ + horizon_) * 0.5f;
        inParallel(grid.values.size(), [&](std::size_t at) {
            const int x = static_cast<int>(at % static_cast<std::size_t>(grid.counts.x));
            const int y = static_cast<int>(at / static_cast<std::size_t>(grid.counts.x) %
                                           static_cast<std::size_t>(grid.counts.y));
            const int z = static_cast<int>(at / static_cast<std::size_t>(grid.counts.x * grid.counts.y));
            const Vec3 point = grid.origin + Vec3{x, y, z} * spacing;
            if (insideASolid(point)) {
                grid.values[at] = level::LightProbes::kInsideASolid;
                return;
            }
            core::Random random{at * 40503u + 11};
            // Half from above and half from below, as a body faces every way.
            const Vec3 light = (gather(point, core::kUp, settings_.skyRays, final_, random) +
                                gather(point, -core::kUp, settings_.skyRays / 2, final_, random)) *
                               0.5f;
            grid.values[at] = {light / glm::max(openSky, Vec3{1e-3f}), sunVisibility(point, random)};
        });
        return grid;
    }

    const level::MapGeometry& map_;
    BakeSettings settings_;
    std::vector<Triangle> triangles_;
    RayScene scene_;
    Vec3 towardsSun_;
    Vec3 sun_;
    Vec3 zenith_;
    Vec3 horizon_;
    Vec3 ground_;
    std::vector<Texel> texels_;
    std::vector<Vec3> sunLight_;
    std::vector<Vec3> direct_;
    std::vector<Vec3> final_;
};

} // namespace

level::BakedLight bakeLight(const level::MapGeometry& map, const BakeSettings& settings) {
    return Baker{map, settings}.bake();
}

} // namespace bake
