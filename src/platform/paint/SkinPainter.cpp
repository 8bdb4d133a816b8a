/*
 * Paints a recipe's pattern into an image, pixel by pixel, from noise and distance formulas. The
 * painter first mutes the palette by the recipe's boldness, then one pattern fills its own canvas,
 * lacquer and wear go over that, and the result is written to the image at the end. Positions are
 * fractions of the picture, so cell counts rather than pixel sizes set how large shapes are. Noise
 * and random numbers are seeded from the recipe; the random numbers come from one running
 * sequence, so their order of use is part of the picture.
 */
#include "platform/paint/SkinPainter.h"

#include "platform/core/Random.h"
#include "platform/paint/Canvas.h"
#include "platform/paint/Field.h"
#include "platform/paint/FractalNoise.h"
#include "platform/paint/Noise.h"

namespace paint {
namespace {

constexpr float kSqrt3 = 1.7320508f;

// How much of its colour a skin at boldness 0 loses to grey, and how much contrast.
constexpr float kMutedSaturation = 0.45f;
constexpr float kMutedContrast = 0.2f;

// The pixels between the grid points at which smooth quantities are worked out (see Field): noise that changes over
// ten pixels or more shows no difference at this spacing.
constexpr int kFieldStep = 2;

// x to a whole power, by squaring: cheaper than std::pow for every pixel.
float toPower(float x, int n) {
    // Each round squares x and looks at the next bit of n. For n = 28, binary 11100, it multiplies
    // x^4, x^8 and x^16. An n of zero or less gives 1.
    float result = 1;
    for (; n > 0; n >>= 1, x *= x)
        if (n & 1) result *= x;
    return result;
}

// Shapes are sized for a square picture; a count of cells across it, scaled by the recipe.
int cellsAcross(float base, float scale) { return std::max(1, static_cast<int>(std::lround(base / scale))); }

// Holds what the patterns share for one picture: the canvas, the noise, the muted colours and the
// width of a pixel. It is meant for a single call of `paint`.
class SkinPainter {
public:
    // The recipe is kept by reference and must outlive the painter. It is also the first member
    // set, which `muted` needs, as it reads the boldness from it.
    SkinPainter(const SkinRecipe& recipe, core::IVec2 size)
        : recipe_(recipe), canvas_(size, core::kBlack), noise_(recipe.seed), random_(recipe.seed * 2654435761u + 1),
          pixel_(1.0f / static_cast<float>(std::max(size.x, 1))) {
        for (const core::Color& color : recipe.palette)
            palette_.push_back(muted(color));
        // Patterns take `color(1)` and divide by `palette_.size() - 1`, so there must be at least
        // two colours; mid grey fills the gap.
        if (palette_.size() < 2) palette_.resize(2, core::Color{0.5f, 0.5f, 0.5f, 1});
        // The fallback accent starts from the recipe's own last colour, not from `palette_`, whose
        // colours are muted already and would be muted twice.
        accent_ = muted(recipe.accent.value_or(lighter(recipe.palette.back(), 0.25f)));
    }

    void paint(render::Image& image) {
        // The pattern must come first because it sets every pixel and would wipe out whatever lay
        // there. Wear follows the lacquer so that scratches cut through the sheen.
        switch (recipe_.pattern) {
        case Pattern::Solid: solid(); break;
        case Pattern::Woodland: camouflage(false); break;
        case Pattern::Digital: camouflage(true); break;
        case Pattern::Urban: urban(); break;
        case Pattern::Stripes: stripes(); break;
        case Pattern::Hexagons: hexagons(); break;
        case Pattern::Fade: fade(); break;
        case Pattern::Marble: marble(); break;
        case Pattern::Circuit: circuit(); break;
        case Pattern::Splatter: splatter(); break;
        case Pattern::Carbon: carbon(); break;
        case Pattern::Tiger: tiger(); break;
        case Pattern::Scales: scales(); break;
        }
        if (bold() > 0.7f) clearCoat();
        if (recipe_.wear > 0) wear();
        canvas_.writeTo(image);
    }

private:
    float bold() const { return recipe_.boldness; }
    core::Color color(std::size_t index) const {
        // Indexes past the end wrap round: with three colours, index 4 gives colour 1. The
        // comparison spares the usual case a division.
        return palette_[index < palette_.size() ? index : index % palette_.size()];
    }

    core::Color muted(core::Color color) const {
        const float quiet = 1 - bold();
        const float grey = luma(color);
        // Boldness 1 leaves the colour as it is. At 0.5 it moves 0.225 of the way to a grey of its
        // own brightness, then 0.1 of the way to a fixed mid grey, which brings light and dark
        // closer together.
        core::Color out = mix(color, {grey, grey, grey, 1}, quiet * kMutedSaturation);
        return mix(out, {0.45f, 0.45f, 0.45f, 1}, quiet * kMutedContrast);
    }

    // Calls function(uv) or function(uv, x, y) for each pixel and keeps what it gives.
    template <class Function>
    void eachPixel(const Function& function) {
        // Rows are the outer loop, so a row is finished before the next begins. `tiger` relies on
        // this for its values kept per row.
        for (int y = 0; y < canvas_.size().y; ++y)
            for (int x = 0; x < canvas_.size().x; ++x) {
                if constexpr (std::is_invocable_v<const Function&, core::Vec2, int, int>)
                    canvas_.at(x, y) = function(canvas_.uvOf(x, y), x, y);
                else
                    canvas_.at(x, y) = function(canvas_.uvOf(x, y));
            }
    }

    // A fractal of the painter's noise, made into a field.
    Field smoothField(int cells, int octaves) const {
        // The same count goes to the fractal and scales uv, so one picture width crosses exactly
        // `cells` units of noise.
        const FractalNoise fractal{noise_, cells, octaves};
        return Field{canvas_.size(), kFieldStep,
                     [&](core::Vec2 uv) { return fractal.at(uv * static_cast<float>(cells)); }};
    }

    // A blend from edge to edge one pixel wide, so that shapes have clean edges without steps.
    float edge(float distance) const { return smoothstep(-pixel_, pixel_, distance); }

    void solid() {
        const int cells = cellsAcross(6, recipe_.scale);
        const Field clouds = smoothField(cells, 4);
        eachPixel([&](core::Vec2 uv, int x, int y) {
            // A faint cloud and a brushed grain keep a plain finish from looking like a flat fill.
            const float cloud = clouds.at(x, y) - 0.5f;
            // The noise runs 64 times faster down the picture than along it, which draws the grain
            // out into long horizontal streaks.
            const float grain = noise_.at({uv.x * 4, uv.y * 256}, 256) - 0.5f;
            // The cloud is centred on zero: its positive half lightens here and its negative half
            // darkens in the next step.
            core::Color out = lighter(color(0), std::max(0.0f, cloud) * 0.12f);
            out = darker(out, std::max(0.0f, -cloud) * 0.12f + grain * 0.05f);
            // A bold finish runs a two-tone band along the gun in the second colour.
            if (bold() > 0.45f) {
                // A signed distance, negative inside the band. At boldness 1 the band is centred
                // on 0.32 and reaches from 0.27 to 0.37 of the height.
                const float band = std::abs(uv.y - 0.32f) - 0.05f * bold();
                out = mix(out, color(1), edge(-band) * 0.9f);
                // Taking the absolute value again measures from the band's two borders, so this
                // draws a thin accent line along both.
                out = mix(out, accent_, edge(-(std::abs(band) - 0.004f)) * bold());
            }
            return out;
        });
    }

    // Lays the colours from index 1 up over colour 0, each where its own noise passes a threshold.
    // Both kinds share the noise and differ in where it is sampled and how hard the edges are.
    void camouflage(bool digital) {
        const int cells = cellsAcross(3.5f, recipe_.scale);
        // Offsets to the seed give the warp and each layer separate noise; with one seed the
        // blotches of all layers would follow the same shapes.
        const FractalNoise warp{Noise{recipe_.seed + 101}, cells, 3};
        std::vector<FractalNoise> shapes;
        for (std::size_t layer = 1; layer < palette_.size(); ++layer)
            shapes.emplace_back(Noise{recipe_.seed + static_cast<std::uint32_t>(layer) * 7919}, cells * 4, 4);
        // The blotches of a layer: noise over a warped plane, so that their edges meander. The plane is warped once
        // for all layers.
        const auto warpedAt = [&](core::Vec2 uv) {
            const core::Vec2 p = uv * static_cast<float>(cells);
            // The second reading is taken five units away so that x and y bend differently.
            // Reading both at p would shift points along the diagonal only.
            return p + core::Vec2{warp.at(p), warp.at(p + 5.0f)} * 1.4f;
        };
        const auto valueOf = [&](core::Vec2 warped, std::size_t layer) {
            // Higher layers are sampled over a wider stretch, 1.25 for layer 1 and 1.5 for layer
            // 2, so their blotches are smaller.
            return shapes[layer - 1].at(warped * (1.0f + 0.25f * static_cast<float>(layer)));
        };
        // A digital pattern is one value per block, which so is worked out once per block; a woodland one is smooth
        // and read from fields.
        const int blockPixels = digital ? digitalBlockPixels(cellsAcross(72, recipe_.scale)) : 1;
        // The division leaves no remainder, since the block size divides both sides of the
        // picture.
        const core::IVec2 blockGrid = canvas_.size() / blockPixels;
        const int layers = static_cast<int>(palette_.size()) - 1;
        // Writes the values of all layers for one place side by side, with layer 1 at index 0. The
        // blocks and the field both use this layout.
        const auto valuesAt = [&](core::Vec2 uv, std::span<float> out) {
            const core::Vec2 warped = warpedAt(uv);
            for (int layer = 1; layer <= layers; ++layer)
                out[static_cast<std::size_t>(layer - 1)] = valueOf(warped, static_cast<std::size_t>(layer));
        };
        std::vector<float> blocks;
        Field field;
        if (digital) {
            // Blocks are stored row by row with their layers together. On a grid 64 blocks wide
            // with two layers, block (3, 1) starts at (64 + 3) * 2 = 134.
            blocks.resize(static_cast<std::size_t>(blockGrid.x * blockGrid.y * layers));
            // The added half samples each block at its middle.
            for (int by = 0; by < blockGrid.y; ++by)
                for (int bx = 0; bx < blockGrid.x; ++bx)
                    valuesAt(
                        (core::Vec2{bx, by} + 0.5f) / core::Vec2{blockGrid},
                        std::span<float>{blocks}.subspan(static_cast<std::size_t>((by * blockGrid.x + bx) * layers),
                                                         static_cast<std::size_t>(layers)));
        } else {
            field = Field{canvas_.size(), kFieldStep, layers, valuesAt};
        }
        eachPixel([&](core::Vec2, int x, int y) {
            core::Color out = color(0);
            for (std::size_t layer = 1; layer < palette_.size(); ++layer) {
                const int channel = static_cast<int>(layer) - 1;
                // Whole-number division sends all pixels of a block to the same entry: with blocks
                // of 8 pixels, x from 8 to 15 reads block 1.
                const float value = digital
                                        ? blocks[static_cast<std::size_t>(
                                              ((y / blockPixels) * blockGrid.x + x / blockPixels) * layers + channel)]
                                        : field.at(x, y, channel);
                // The bar rises with the layer, 0.535 for the first and 0.57 for the second, so
                // later colours, which lie on top, tend to cover less and leave the earlier ones
                // visible.
                const float threshold = 0.5f + 0.035f * static_cast<float>(layer);
                // Digital edges are meant to be hard, but a tiny width stays so that the two
                // bounds of the blend never coincide.
                const float soft = digital ? 1e-4f : pixel_ * 2;
                const float inside = smoothstep(threshold - soft, threshold + soft, value);
                out = mix(out, color(layer), inside);
                // A bold camouflage outlines its blotches, as a painted one would be.
                if (!digital && bold() > 0.5f) {
                    // The line is strongest where the value meets the threshold, which is the
                    // blotch's border. It is drawn inside the layer loop so that later blotches
                    // cover the outlines of earlier ones.
                    const float line = 1 - smoothstep(0.0f, 0.008f * bold(), std::abs(value - threshold));
                    out = mix(out, darker(color(layer), 0.55f), line * (bold() - 0.4f));
                }
            }
            return out;
        });
    }

    // Digital blocks are whole pixels, all of one size that divides the picture, so that they are square and tile.
    int digitalBlockPixels(int blocksAcross) const {
        const int width = canvas_.size().x;
        int pixels =
            std::max(1, static_cast<int>(std::lround(static_cast<float>(width) / static_cast<float>(blocksAcross))));
        // Steps down to the next size that divides both sides, ending at 1 at the latest. A 512 by
        // 512 picture with 72 blocks asked for starts at 7 pixels and settles on 4, which makes
        // 128 blocks across. The count asked for is therefore only a guide.
        while (pixels > 1 && (width % pixels != 0 || canvas_.size().y % pixels != 0))
            --pixels;
        return pixels;
    }

    // Splinters: cells around jittered points, flat coloured, stretched along the gun so they read as shards.
    void urban() {
        const int cells = cellsAcross(7, recipe_.scale);
        // Scaling y by 1.6 packs more cells down the picture than across it, so each cell is wider
        // than it is high.
        const core::Vec2 stretch{1.0f, 1.6f};
        const core::IVec2 period{cells, static_cast<int>(std::lround(static_cast<float>(cells) * stretch.y))};
        // Each cell's jittered point and owner, drawn once rather than nine times per pixel.
        struct Site {
            core::Vec2 point;
            std::uint32_t owner;
        };
        std::vector<Site> sites;
        // Sites are stored row by row, which the lookup by `y * period.x + x` depends on. The last
        // argument, 1, 2 or 3, keeps the two offsets and the owner independent of each other.
        for (int y = 0; y < period.y; ++y)
            for (int x = 0; x < period.x; ++x)
                sites.push_back({{noise_.value(x, y, 1), noise_.value(x, y, 2)}, noise_.hash(x, y, 3)});
        eachPixel([&](core::Vec2 uv) {
            const core::Vec2 p = uv * static_cast<float>(cells) * stretch;
            const core::IVec2 base{static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
            float nearest = 1e9f;
            float second = 1e9f;
            std::uint32_t owner = 0;
            // A jittered point can lie anywhere in its cell, so the nearest one may belong to a
            // neighbouring cell.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const core::IVec2 cell = base + core::IVec2{dx, dy};
                    // Only the lookup uses the wrapped cell. The distance below keeps the
                    // unwrapped one, so that a site borrowed from the far side still lies next to
                    // this pixel.
                    const core::IVec2 wrapped{lattice::wrap(cell.x, period.x), lattice::wrap(cell.y, period.y)};
                    const Site& site = sites[static_cast<std::size_t>(wrapped.y * period.x + wrapped.x)];
                    // Chebyshev distance makes straight-edged shards.
                    const core::Vec2 d = glm::abs(core::Vec2{cell} + site.point - p);
                    // Mixes 0.7 of the larger offset with 0.3 of their sum: offsets of 0.4 and 0.2
                    // give 0.28 + 0.18 = 0.46.
                    const float distance = std::max(d.x, d.y) * 0.7f + (d.x + d.y) * 0.3f;
                    if (distance < nearest) {
                        // The old nearest becomes the second, so it must be saved before it is
                        // overwritten.
                        second = nearest;
                        nearest = distance;
                        owner = site.owner;
                    } else {
                        second = std::min(second, distance);
                    }
                }
            core::Color out = color(owner % palette_.size());
            // Zero where two sites are equally near, which is the border between shards, and
            // growing towards the inside.
            const float border = second - nearest;
            if (bold() > 0.4f) out = mix(out, accent_, (1 - smoothstep(0.0f, 0.05f * bold(), border)) * bold());
            return out;
        });
    }

    void stripes() {
        const int count = cellsAcross(9, recipe_.scale);
        // The tangent grows without bound towards 90 degrees, so steeper angles are held at 60.
        const float slope = std::tan(glm::radians(std::clamp(recipe_.angle, -60.0f, 60.0f)));
        // A whole number of bands from top to bottom lets the stripes meet at those edges. With 9
        // bands and 30 degrees the rise is 5.2, rounded to 5, so the angle painted is only close
        // to the one asked for.
        const int rise = static_cast<int>(std::lround(static_cast<float>(count) * slope));
        eachPixel([&](core::Vec2 uv) {
            const float t = uv.x * static_cast<float>(count) + uv.y * static_cast<float>(rise);
            const int band = static_cast<int>(std::floor(t));
            const float within = t - static_cast<float>(band);
            // The double remainder also handles the negative bands of a falling slope: with 9
            // bands, band -1 becomes 8. Bands that continue across the side edges thus get the
            // same draw.
            const std::uint32_t pick = noise_.hash(((band % count) + count) % count, 0, 9);
            // Bands come in pairs: a main colour and a thinner second one, which reads as a designed stripe.
            const float split = 0.55f + 0.3f * noise_.value(((band % count) + count) % count, 1, 10);
            // The second part never takes colour 0, which would make it vanish into the main one.
            core::Color out = within < split ? color(0) : color(1 + pick % (palette_.size() - 1));
            // Dividing by the count turns band units into picture widths, so the accent lines stay
            // equally thick however many stripes there are.
            const float toEdge = std::min({within, std::abs(within - split), 1 - within}) / static_cast<float>(count);
            if (bold() > 0.3f)
                out = mix(out, accent_, (1 - smoothstep(0.0f, 0.002f + 0.004f * bold(), toEdge)) * bold());
            return out;
        });
    }

    void hexagons() {
        const int columns = cellsAcross(14, recipe_.scale);
        // Rows of one lattice lie the square root of 3 apart when columns lie 1 apart. For 14
        // columns that is 8.08 rows, rounded to 8 so that whole rows fit.
        const int rows = std::max(1, static_cast<int>(std::lround(static_cast<float>(columns) / kSqrt3)));
        eachPixel([&](core::Vec2 uv) {
            const core::Vec2 q{uv.x * static_cast<float>(columns), uv.y * static_cast<float>(rows) * kSqrt3};
            // The nearest centre of two offset rectangular lattices is the nearest hexagon's centre.
            const core::Vec2 a{std::round(q.x), std::round(q.y / kSqrt3) * kSqrt3};
            const core::Vec2 b{std::floor(q.x) + 0.5f, (std::floor(q.y / kSqrt3) + 0.5f) * kSqrt3};
            const bool isA = glm::length(q - a) < glm::length(q - b);
            const core::Vec2 centre = isA ? a : b;
            const core::Vec2 d = glm::abs(q - centre);
            // Reaches 0.5 on all six sides of the hexagon and is 0 at its centre.
            const float hexDistance = std::max(d.x, 0.5f * d.x + kSqrt3 / 2 * d.y);
            // Centres lie on whole or half columns, so doubling gives each its own whole number: 3
            // becomes 6 and 3.5 becomes 7. Wrapping at twice the count gives the two halves of a
            // cell cut by the edge the same number and so the same colour.
            const int cx = ((static_cast<int>(std::floor(centre.x * 2)) % (columns * 2)) + columns * 2) % (columns * 2);
            const int cy = ((static_cast<int>(std::floor(centre.y / kSqrt3 * 2)) % (rows * 2)) + rows * 2) % (rows * 2);
            const std::uint32_t pick = noise_.hash(cx, cy, 4);
            // One residue in three gets another colour. Dividing by 3 first takes the choice of
            // colour from the rest of the number, since the remainder is already used up.
            core::Color out = pick % 3 == 0 ? color(1 + pick / 3 % (palette_.size() - 1)) : color(0);
            // Each cell is lit from above like a raised tile, more so when bold.
            out = lighter(out, std::max(0.0f, (centre.y - q.y) * 0.25f * (0.4f + bold())));
            // The accent is strongest at the centre and fades to nothing at the sides, where
            // `hexDistance` is 0.5.
            if (bold() > 0.6f && pick % 7 == 0) out = mix(out, accent_, (1 - hexDistance * 2) * bold());
            const float gap = 0.5f - hexDistance;
            const float lineWidth = 0.03f + 0.07f * bold();
            out = mix(out, darker(color(0), 0.6f), 1 - smoothstep(lineWidth, lineWidth + 0.03f, gap));
            return out;
        });
    }

    core::Color gradient(float t) const {
        const float scaled = core::clamp01(t) * static_cast<float>(palette_.size() - 1);
        // The limit keeps `index + 1` inside the palette when t is 1. With three colours, t = 1
        // gives index 1 and a full blend to colour 2, and t = 0.75 lies halfway between colours 1
        // and 2.
        const std::size_t index = std::min(static_cast<std::size_t>(scaled), palette_.size() - 2);
        const float within = scaled - static_cast<float>(index);
        return mix(color(index), color(index + 1), within * within * (3 - 2 * within));
    }

    void fade() {
        const core::Vec2 direction{std::cos(glm::radians(recipe_.angle)), std::sin(glm::radians(recipe_.angle))};
        // The span of the picture along the direction. Dividing by it makes t run from 0 at one
        // corner to 1 at the opposite one at any angle: at 45 degrees the far corner gives 0.707 /
        // 1.414 + 0.5 = 1.
        const float reach = std::abs(direction.x) + std::abs(direction.y);
        eachPixel([&](core::Vec2 uv) {
            const float t = (glm::dot(uv - 0.5f, direction)) / reach + 0.5f;
            core::Color out = gradient(t + (noise_.at(uv * 24.0f, 24) - 0.5f) * 0.06f);
            // Metal flakes under the paint sparkle more on a bold fade.
            const float flake = noise_.value(static_cast<int>(uv.x * 512), static_cast<int>(uv.y * 512), 5);
            // The bar is 0.94 at boldness 1, 0.97 at 0.5 and 1 at 0, so flakes get rarer as well
            // as fainter on a quiet skin.
            if (flake > 1 - 0.06f * bold()) out = lighter(out, 0.35f * bold());
            return out;
        });
    }

    void marble() {
        const int cells = cellsAcross(4, recipe_.scale);
        const Field turbulences = smoothField(cells, 5);
        eachPixel([&](core::Vec2 uv, int x, int y) {
            const float turbulence = turbulences.at(x, y);
            // Veins lie where the sine crosses zero, and the turbulence bends them. The factors of
            // uv are whole numbers of turns, so the waves themselves meet at the picture's edges.
            const float veins = std::abs(std::sin((uv.x * 3 + uv.y * 2) * core::kPi * 2 + turbulence * 9));
            const float fine = std::abs(std::sin((uv.x * 7 - uv.y * 5) * core::kPi * 2 + turbulence * 14));
            core::Color out = mix(color(0), lighter(color(0), 0.15f), turbulence);
            // The exponent falls from 10 at boldness 0 to 4 at boldness 1, and a lower one makes
            // wider veins.
            out = mix(out, color(1), std::pow(1 - veins, 10 - 6 * bold()));
            // The high power keeps the second set of veins thin. Without a third colour they take
            // a darker shade of the second.
            out = mix(out, palette_.size() > 2 ? color(2) : darker(color(1), 0.3f), toPower(1 - fine, 28) * 0.8f);
            return out;
        });
    }

    // A circuit board: traces between neighbouring cells, pads where a trace ends, chips here and there.
    void circuit() {
        const int cells = cellsAcross(22, recipe_.scale);
        const float chance = 0.45f;
        // Whether each cell links to the right and down, and whether an unlinked one holds a chip.
        std::vector<std::array<bool, 3>> board;
        // Filled row by row to match the index in `cellAt`.
        for (int y = 0; y < cells; ++y)
            for (int x = 0; x < cells; ++x)
                board.push_back(
                    {noise_.value(x, y, 20) < chance, noise_.value(x, y, 21) < chance, noise_.value(x, y, 30) < 0.5f});
        const auto cellAt = [&](int x, int y) -> const std::array<bool, 3>& {
            // Wrapping lets cell -1 read the last cell, so traces that leave one edge come back in
            // at the other.
            return board[static_cast<std::size_t>(lattice::wrap(y, cells) * cells + lattice::wrap(x, cells))];
        };
        const auto link = [&](int x, int y, std::size_t direction) { return cellAt(x, y)[direction]; };
        // The board's faint mottling, a few cells of noise across the picture.
        const int mottles = std::max(1, cells / 4);
        const Field mottling = smoothField(mottles, 3);
        eachPixel([&](core::Vec2 uv, int x, int y) {
            const core::Vec2 p = uv * static_cast<float>(cells);
            const int cx = static_cast<int>(std::floor(p.x));
            const int cy = static_cast<int>(std::floor(p.y));
            const core::Vec2 local = p - core::Vec2{static_cast<float>(cx), static_cast<float>(cy)} - 0.5f;
            const bool right = link(cx, cy, 0);
            // A left link is the left neighbour's right link, and an up link is the upper
            // neighbour's down link. Storing only two per cell means both sides of a border agree
            // on whether a trace crosses it.
            const bool left = link(cx - 1, cy, 0);
            const bool down = link(cx, cy, 1);
            const bool up = link(cx, cy - 1, 1);
            const int links = right + left + down + up;
            // Stays huge in a cell without links, which brings both the trace and the glow to
            // nothing there.
            float distance = 1e9f;
            // Each link covers only its own half of the cell, from the centre outwards, so two
            // links at right angles make a corner and not a cross.
            if (right && local.x >= 0) distance = std::min(distance, std::abs(local.y));
            if (left && local.x <= 0) distance = std::min(distance, std::abs(local.y));
            if (down && local.y >= 0) distance = std::min(distance, std::abs(local.x));
            if (up && local.y <= 0) distance = std::min(distance, std::abs(local.x));
            const float width = 0.07f;
            const float trace = 1 - smoothstep(width, width + 0.04f, distance);
            // Exactly one link means that a trace ends here.
            const float pad = links == 1 ? 1 - smoothstep(0.16f, 0.2f, glm::length(local)) : 0;
            const float hole = links == 1 ? 1 - smoothstep(0.06f, 0.09f, glm::length(local)) : 0;
            core::Color out = mix(color(0), lighter(color(0), 0.06f), mottling.at(x, y));
            if (links == 0 && cellAt(cx, cy)[2]) {
                // A chip: a dark square with legs.
                const core::Vec2 d = glm::abs(local);
                out = mix(out, darker(color(0), 0.5f), 1 - smoothstep(0.3f, 0.33f, std::max(d.x, d.y)));
                // Legs fill the ring between 0.33 and 0.45 from the centre, just outside the
                // chip's body, and repeat every 0.16 along each side.
                if (std::max(d.x, d.y) > 0.33f && std::max(d.x, d.y) < 0.45f &&
                    std::fmod(std::min(d.x, d.y) + 1, 0.16f) < 0.07f)
                    out = color(1);
            }
            // Bold boards glow along their traces.
            const float glow = std::exp(-distance * 9) * bold() * 0.5f;
            // The order matters: the glow goes under the trace and pad, and the hole comes last so
            // that it pierces the pad.
            out = mix(out, accent_, glow);
            out = mix(out, color(1), std::max(trace, pad));
            out = mix(out, darker(color(0), 0.3f), hole);
            return out;
        });
    }

    void splatter() {
        const Field clouds = smoothField(5, 4);
        eachPixel([&](core::Vec2, int x, int y) { return mix(color(0), lighter(color(0), 0.1f), clouds.at(x, y)); });
        // From 18 drops at boldness 0 to 58 at boldness 1. Later drops cover earlier ones.
        const int drops = static_cast<int>(18 + 40 * bold());
        for (int drop = 0; drop < drops; ++drop) {
            // Braces fix the order of the two draws, x before y. Adding, removing or moving a draw
            // anywhere in this loop changes the drops after it and the scratches that `wear` draws
            // later.
            const core::Vec2 centre{random_.value(), random_.value()};
            const float radius = random_.range(0.015f, 0.05f + 0.03f * bold()) * recipe_.scale;
            const core::Color paint = color(1 + static_cast<std::size_t>(random_.range(0, 64)) % (palette_.size() - 1));
            const std::uint32_t salt = static_cast<std::uint32_t>(drop);
            canvas_.blend(centre, radius * 1.6f, paint, [&](core::Vec2 uv) {
                core::Vec2 d = uv - centre;
                // For example, a centre at 0.95 and a pixel at 0.05 differ by -0.9; taking away
                // the rounded -1 leaves 0.1.
                d -= glm::round(d); // The nearest copy across the picture's edges.
                const float distance = glm::length(d);
                // The wobble moves the edge by at most this much, so that most pixels are settled without it.
                const float reach = radius * (1 + 0.35f * 0.5f);
                if (distance > reach + pixel_) return 0.0f;
                if (distance < radius * (1 - 0.35f * 0.5f) - pixel_) return 1.0f;
                const float angle = std::atan2(d.y, d.x);
                // The salt picks another line through the noise, so that one drop's outline
                // differs from the next one's.
                const float wobble = 1 + 0.35f * (noise_.at({angle * 2.5f + 10, static_cast<float>(salt)}, 16) - 0.5f);
                return 1 - smoothstep(-pixel_, pixel_, distance - radius * wobble);
            });
            const int satellites = 4 + random_.range(0, 6);
            for (int s = 0; s < satellites; ++s) {
                const float angle = random_.range(0.0f, 2 * core::kPi);
                // Starting at 1.3 radii puts the middle of each satellite beyond the drop's
                // farthest wobble of 1.175.
                const float reach = radius * random_.range(1.3f, 2.6f);
                const core::Vec2 at = centre + core::Vec2{std::cos(angle), std::sin(angle)} * reach;
                const float size = radius * random_.range(0.08f, 0.25f);
                canvas_.blend(at, size + pixel_ * 2, paint, [&](core::Vec2 uv) {
                    core::Vec2 d = uv - at;
                    d -= glm::round(d);
                    return 1 - smoothstep(-pixel_, pixel_, glm::length(d) - size);
                });
            }
        }
    }

    void carbon() {
        const int tows = cellsAcross(48, recipe_.scale);
        eachPixel([&](core::Vec2 uv) {
            const core::Vec2 p = uv * static_cast<float>(tows);
            const int cx = static_cast<int>(std::floor(p.x));
            const int cy = static_cast<int>(std::floor(p.y));
            // A two-by-two twill: each tow passes over two and under two, stepping one on each row.
            const bool across = ((cx + cy) % 4 + 4) % 4 < 2;
            // `within` runs across the width of the tow on top and `along` down its length, so
            // they trade axes with the direction.
            const float within = across ? p.y - static_cast<float>(cy) : p.x - static_cast<float>(cx);
            const float along = across ? p.x - static_cast<float>(cx) : p.y - static_cast<float>(cy);
            // Zero at the sides of a tow and highest in its middle, which rounds it and leaves
            // dark gaps between tows.
            const float shine = std::sin(within * core::kPi) * (0.75f + 0.25f * std::sin(along * core::kPi));
            // The two directions catch different amounts of light; with equal factors the weave
            // would be much harder to see.
            core::Color out = mix(color(0), lighter(color(1), 0.25f), shine * (across ? 0.9f : 0.6f));
            // Marks every fifth tow in a row, with the marks moving by two from row to row:
            // columns 0, 5 and 10 in row 0, then 3 and 8 in row 1.
            if (palette_.size() > 2 && bold() > 0.4f && (cx + 2 * cy) % 5 == 0)
                out = mix(out, color(2), 0.6f * bold() * shine);
            return out;
        });
    }

    void tiger() {
        const int count = cellsAcross(11, recipe_.scale);
        const FractalNoise bends{noise_, 3, 3};
        const Field bendField{canvas_.size(), kFieldStep, [&](core::Vec2 uv) {
                                  return bends.at({uv.y * 3, uv.x * 3});
                              }};
        // Each stripe's body along one row is the same for every pixel of the stripe, so it is worked out once per
        // row and stripe; the bend moves a row's stripes by less than this many.
        const FractalNoise bodies{noise_, 64, 3};
        constexpr int kBendReach = 3;
        // Has room for stripes from -3 to `count + 2`. With 11 stripes that is 17 entries, and
        // stripe 0 sits in slot 3.
        std::vector<float> rowBodies(static_cast<std::size_t>(count + 2 * kBendReach));
        int bodiesRow = -1;
        eachPixel([&](core::Vec2 uv, int x, int y) {
            // Refills the bodies once per row. The starting value of -1 matches no row, so the
            // first row fills them too.
            if (y != bodiesRow) {
                bodiesRow = y;
                for (std::size_t index = 0; index < rowBodies.size(); ++index)
                    rowBodies[index] =
                        bodies.at({uv.y * 4 + static_cast<float>(static_cast<int>(index) - kBendReach) * 3.1f, 0.5f});
            }
            const float bend = bendField.at(x, y);
            // Shifting t by the bend moves the stripes sideways by an amount that changes smoothly
            // over the picture, which makes them wavy.
            const float t = uv.x * static_cast<float>(count) + bend * 2.2f;
            const int stripe = static_cast<int>(std::floor(t));
            const float within = t - static_cast<float>(stripe);
            // Each stripe thins out towards its ends, where the noise says it does.
            const std::size_t slot =
                static_cast<std::size_t>(std::clamp(stripe + kBendReach, 0, static_cast<int>(rowBodies.size()) - 1));
            const float body = rowBodies[slot];
            // A body of 0.3 or less brings the width to zero, and one of 0.65 or more gives the
            // full width, 0.4 of a stripe's spacing at boldness 1.
            const float width = (0.12f + 0.28f * bold()) * smoothstep(0.3f, 0.65f, body);
            const float distance = std::abs(within - 0.5f) - width / 2;
            core::Color out = mix(color(0), lighter(color(0), 0.18f), 1 - std::abs(uv.y - 0.3f) * 2);
            // This halo spreads a little past the stripe and goes down first, so that the stripe
            // covers its middle.
            if (palette_.size() > 2) out = mix(out, color(2), (1 - smoothstep(0.0f, 0.05f, distance)) * 0.5f * bold());
            out = mix(out, color(1), 1 - smoothstep(-0.01f, 0.01f, distance * static_cast<float>(count) * 0.1f));
            return out;
        });
    }

    void scales() {
        const int columns = cellsAcross(20, recipe_.scale);
        const float rowStep = 0.55f;
        // The count must be even because every other row is shifted by half a scale; an odd one
        // would put two equal rows together at the seam. For 20 columns it is 36.
        const int rows = std::max(2, static_cast<int>(std::lround(static_cast<float>(columns) / rowStep / 2)) * 2);
        eachPixel([&](core::Vec2 uv) {
            const core::Vec2 p{uv.x * static_cast<float>(columns), uv.y * static_cast<float>(rows) * rowStep};
            // Scales overlap downwards: of the scales that hold the point, the lowest row's lies on top.
            const int row = static_cast<int>(std::floor(p.y / rowStep));
            // Goes from the lowest row upwards and returns at the first scale that holds the
            // point, so the order of this loop decides which scale lies on top.
            for (int r = row + 1; r >= row - 2; --r) {
                const float shift = (r % 2 + 2) % 2 == 0 ? 0.0f : 0.5f;
                // The nearest centre in the row, after the row's shift. It is tried before its
                // neighbours because scales wider than their spacing overlap sideways too.
                const float cx = std::floor(p.x - shift + 0.5f) + shift;
                for (const float candidate : {cx, cx - 1, cx + 1}) {
                    const core::Vec2 centre{candidate, static_cast<float>(r) * rowStep - 0.35f};
                    const core::Vec2 d = p - centre;
                    const float distance = glm::length(d);
                    // Besides the round outline, this cuts off most of the scale's upper half, so
                    // that only the lower part hangs down.
                    if (distance > 0.62f || d.y < -0.1f) continue;
                    // Doubled for the same reason as in `hexagons`: shifted rows have their
                    // centres on half columns.
                    const int wrappedColumn =
                        (static_cast<int>(std::floor(candidate * 2)) % (columns * 2) + columns * 2) % (columns * 2);
                    const int wrappedRow = (r % rows + rows) % rows;
                    const float tone = noise_.value(wrappedColumn, wrappedRow, 40);
                    // Most of the gradient follows the position along the gun, and a smaller share
                    // is drawn per scale, so neighbours differ slightly within the overall run of
                    // colour.
                    core::Color out = gradient(uv.x * 0.7f + tone * 0.3f);
                    out = darker(out, smoothstep(0.3f, 0.62f, distance) * 0.45f);
                    const float rim = 1 - smoothstep(0.0f, 0.06f, 0.62f - distance);
                    out = mix(out, mix(darker(color(0), 0.5f), accent_, bold()), rim);
                    // A glint high on each scale, brighter when bold.
                    const float glint = 1 - smoothstep(0.0f, 0.22f, glm::length(d - core::Vec2{-0.1f, 0.18f}));
                    return lighter(out, glint * (0.1f + 0.35f * bold()));
                }
            }
            return color(0);
        });
    }

    // The deepest finishes get a lacquer sheen across the picture.
    void clearCoat() {
        // Starts from zero at the boldness where `paint` begins to call this, so no jump shows
        // there. Boldness 0.85 gives 0.06 and boldness 1 gives 0.12.
        const float strength = (bold() - 0.7f) / 0.3f * 0.12f;
        for (int y = 0; y < canvas_.size().y; ++y)
            for (int x = 0; x < canvas_.size().x; ++x) {
                const core::Vec2 uv = canvas_.uvOf(x, y);
                // Zero along the slanted line where 0.6 x + y is 0.45; the sheen is brightest
                // there and falls off smoothly on both sides.
                const float across = (uv.x * 0.6f + uv.y - 0.45f) * 6;
                const float band = std::exp(-across * across);
                canvas_.at(x, y) = lighter(canvas_.at(x, y), band * strength);
            }
    }

    void wear() {
        const FractalNoise dull{Noise{recipe_.seed + 555}, 6, 4};
        const Field patches{canvas_.size(), kFieldStep, [&](core::Vec2 uv) { return dull.at(uv * 6.0f); }};
        const core::Color metal{0.72f, 0.72f, 0.7f, 1};
        for (int y = 0; y < canvas_.size().y; ++y)
            for (int x = 0; x < canvas_.size().x; ++x) {
                const float patch = patches.at(x, y);
                // More wear lowers both bounds, so more of the noise counts as worn: they are
                // 0.775 and 0.82 at wear 0.5, and 0.55 and 0.62 at wear 1. The upper one stays
                // above the lower at any wear above zero.
                const float worn = smoothstep(1 - recipe_.wear * 0.45f, 1.02f - recipe_.wear * 0.4f, patch);
                // Even a fully worn patch goes only 0.55 of the way to metal, so the pattern still
                // shows through.
                canvas_.at(x, y) = mix(canvas_.at(x, y), mix(canvas_.at(x, y), metal, 0.55f), worn);
            }
        // Wear 0.5 gives 60 scratches; below 1/120 there are none, only the dulled patches.
        const int scratches = static_cast<int>(recipe_.wear * 120);
        for (int s = 0; s < scratches; ++s) {
            const core::Vec2 from{random_.value(), random_.value()};
            const float angle = random_.range(-0.5f, 0.5f);
            const float length = random_.range(0.01f, 0.06f);
            const core::Vec2 along{std::cos(angle), std::sin(angle)};
            // The area is centred on the middle of the scratch, and its full length as the reach
            // leaves a margin past both ends.
            canvas_.blend(from + along * (length / 2), length, metal.withAlpha(0.5f), [&](core::Vec2 uv) {
                core::Vec2 d = uv - from;
                d -= glm::round(d);
                // The nearest point on the scratch, limited to its two ends; without the limit the
                // distance would be to an endless line.
                const float t = std::clamp(glm::dot(d, along), 0.0f, length);
                return 1 - smoothstep(0.0f, pixel_ * 0.8f, glm::length(d - along * t));
            });
        }
    }

    const SkinRecipe& recipe_;
    Canvas canvas_;
    Noise noise_;
    // Advances with each draw, unlike `noise_`, which is read by position. Only `splatter` and
    // `wear` draw from it.
    core::Random random_;
    // One pixel's width as a fraction of the picture's width, used to soften edges. The width
    // counts as at least 1, which avoids a division by zero.
    float pixel_;
    // Muted when the painter is built, with at least two entries from then on.
    std::vector<core::Color> palette_;
    core::Color accent_;
};

} // namespace

// The painter is a temporary that ends with this statement, so its reference to the recipe cannot
// outlast the recipe. Its canvas takes the size of the image it is written to.
void paintSkin(const SkinRecipe& recipe, render::Image& image) { SkinPainter{recipe, image.size()}.paint(image); }

} // namespace paint
