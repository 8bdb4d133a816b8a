/*
 * Builds two repeating textures whose pixels are painted when first needed. The cloud painter
 * fills one lattice of random values for each octave, then sums smoothed samples of them at every
 * pixel, each octave twice as fine and half as strong as the last. The lattices are filled before
 * any pixel is painted, in a set order. The checker needs no random values.
 */
#include "platform/render/device/Clouds.h"

#include "platform/core/Random.h"

#include <vector>

namespace render::device {
namespace {

constexpr int kCloudSide = 256;
constexpr int kOctaves = 5;

// Value noise on a lattice that wraps at `period`, so the texture tiles.
float latticeNoise(const std::vector<float>& lattice, int period, float x, float y) {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    const auto at = [&](int ix, int iy) {
        // The second remainder brings negative indices into range: with period 4, -1 becomes 3,
        // while 4 becomes 0.
        return lattice[static_cast<std::size_t>(((iy % period + period) % period) * period +
                                                (ix % period + period) % period)];
    };
    // This curve is flat at both ends, so neighbouring cells meet without a crease.
    const float sx = fx * fx * (3 - 2 * fx);
    const float sy = fy * fy * (3 - 2 * fy);
    const float top = glm::mix(at(x0, y0), at(x0 + 1, y0), sx);
    const float bottom = glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), sx);
    return glm::mix(top, bottom, sy);
}

} // namespace

TexturePtr makeCloudTexture() {
    return std::make_shared<Texture>(
        core::IVec2{kCloudSide, kCloudSide},
        [](Image& image) {
            core::Random random{20260301};
            std::vector<std::vector<float>> lattices;
            for (int octave = 0; octave < kOctaves; ++octave) {
                const int period = 4 << octave;
                std::vector<float> lattice(static_cast<std::size_t>(period * period));
                for (float& value : lattice)
                    value = random.value();
                lattices.push_back(std::move(lattice));
            }
            for (int y = 0; y < kCloudSide; ++y) {
                for (int x = 0; x < kCloudSide; ++x) {
                    float sum = 0;
                    float weight = 0.5f;
                    for (int octave = 0; octave < kOctaves; ++octave) {
                        const int period = 4 << octave;
                        // The first octave has period 4, so a cell spans 64 pixels; pixel 256
                        // would land on 4, which wraps to 0, so opposite edges meet.
                        const float scale = static_cast<float>(period) / kCloudSide;
                        sum += weight * latticeNoise(lattices[static_cast<std::size_t>(octave)], period,
                                                     static_cast<float>(x) * scale, static_cast<float>(y) * scale);
                        weight *= 0.5f;
                    }
                    // Sums up to 0.25 become clear gaps and sums from 0.875 up are full; 0.5 gives
                    // 0.4.
                    const float density = core::clamp01((sum - 0.25f) * 1.6f);
                    image.at(x, y) = Pixel::from({density, density, density, 1});
                }
            }
        },
        Sampling{.repeats = true, .hasMipLevels = true});
}

TexturePtr makeCheckerTexture() {
    return std::make_shared<Texture>(
        core::IVec2{64, 64},
        [](Image& image) {
            for (int y = 0; y < 64; ++y) {
                for (int x = 0; x < 64; ++x) {
                    // Squares are 8 pixels wide, 8 to a side; the even number keeps the greys
                    // alternating across the repeat.
                    const bool light = ((x / 8) + (y / 8)) % 2 == 0;
                    image.at(x, y) = light ? Pixel{230, 230, 230, 255} : Pixel{170, 170, 170, 255};
                }
            }
        },
        Sampling{.repeats = true, .hasMipLevels = true});
}

} // namespace render::device
