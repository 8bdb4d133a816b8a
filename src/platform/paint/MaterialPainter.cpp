/*
 * Paints a repeating surface texture by working out each pixel's colour from its texture
 * coordinates alone. paintMaterial() makes a painter of the image's size, runs the one pattern
 * asked for, which overwrites the white canvas through each(), and then converts the canvas into
 * the image. Cell counts are whole numbers, so bricks, stones, planks and ridges fit the picture
 * exactly. The third argument of noise_.value() separates draws made from the same cell.
 */
#include "platform/paint/MaterialPainter.h"

#include "platform/paint/Canvas.h"
#include "platform/paint/Noise.h"

namespace paint {
namespace {

// C++ gives -1 % 4 as -1, so the period is added before the second remainder: -1 becomes 3, and 4
// becomes 0.
int wrapped(int value, int period) { return (value % period + period) % period; }

class MaterialPainter {
public:
    MaterialPainter(std::uint32_t seed, core::IVec2 size) : noise_(seed), canvas_(size, core::kWhite) {}

    template <class Function>
    void each(const Function& function) {
        for (int y = 0; y < canvas_.size().y; ++y)
            for (int x = 0; x < canvas_.size().x; ++x)
                canvas_.at(x, y) = function(canvas_.uvOf(x, y));
    }

    // The period equals the cells across the picture, so the noise meets itself at the edges.
    // Values lie in 0..1, hence the callers' - 0.5 where they want a swing both ways.
    float grain(core::Vec2 uv, int cells) const { return noise_.fractal(uv * static_cast<float>(cells), cells, 4); }

    void plaster() {
        const core::Color base = core::Color::fromHex(0xDCD2C2);
        each([&](core::Vec2 uv) {
            const float cloud = grain(uv, 4) - 0.5f;
            const float fine = grain(uv, 64) - 0.5f;
            core::Color out = lighter(base, std::max(cloud, 0.0f) * 0.2f);
            // fine runs from -0.5 to 0.5, and a negative amount moves the colour away from black,
            // so its term can darken or lighten by up to 4%.
            out = darker(out, std::max(-cloud, 0.0f) * 0.25f + fine * 0.08f);
            // Pits in the render.
            if (noise_.value(static_cast<int>(uv.x * 256), static_cast<int>(uv.y * 256), 7) > 0.985f)
                out = darker(out, 0.15f);
            return out;
        });
    }

    void brick() {
        constexpr int kRows = 8;
        constexpr int kPerRow = 4;
        constexpr float kMortar = 0.012f;
        const core::Color mortar = core::Color::fromHex(0xBDB5A6);
        each([&](core::Vec2 uv) {
            const int row = static_cast<int>(std::floor(uv.y * kRows));
            // Odd rows move by half a brick; with an even number of rows the pattern still
            // alternates across the top and bottom edge.
            const float shift = row % 2 == 0 ? 0.0f : 0.5f;
            const float along = uv.x * kPerRow + shift;
            const int column = static_cast<int>(std::floor(along));
            const float bx = (along - static_cast<float>(column)) / kPerRow;
            const float by = (uv.y * kRows - static_cast<float>(row)) / kRows;
            const float toEdge = std::min({bx, 1.0f / kPerRow - bx, by, 1.0f / kRows - by});
            // A brick cut by the right edge must keep one tone on both sides: in row 1, u = 0.95
            // gives column 4, which wraps to 0, the column found at u = 0.05.
            const float tone = noise_.value(wrapped(column, kPerRow), row, 1);
            core::Color out = mix(core::Color::fromHex(0xA4553A), core::Color::fromHex(0xC0775A), tone);
            if (noise_.value(wrapped(column, kPerRow), row, 2) > 0.85f) out = core::Color::fromHex(0x8C4634);
            out = darker(out, (grain(uv, 32) - 0.5f) * 0.3f);
            // The brick's edges are rounded and darker; the mortar sits back.
            out = darker(out, (1 - smoothstep(kMortar, kMortar * 2.5f, toEdge)) * 0.25f);
            return mix(mortar, out, smoothstep(kMortar * 0.7f, kMortar, toEdge));
        });
    }

    void paving() {
        constexpr int kStones = 4;
        constexpr float kGap = 0.01f;
        each([&](core::Vec2 uv) {
            const core::Vec2 p = uv * static_cast<float>(kStones);
            const core::IVec2 cell{static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
            const core::Vec2 local = (p - core::Vec2{cell}) / static_cast<float>(kStones);
            const float toEdge = std::min({local.x, local.y, 1.0f / kStones - local.x, 1.0f / kStones - local.y});
            const float tone = noise_.value(cell.x, cell.y, 3);
            core::Color out = mix(core::Color::fromHex(0x9C978E), core::Color::fromHex(0xBDB6A8), tone);
            out = darker(out, (grain(uv, 24) - 0.5f) * 0.35f);
            // With its limits swapped, smoothstep falls instead of rising: full lightening at 0.01
            // from the cell's edge, half at 0.025, none from 0.04 on.
            out = lighter(out, smoothstep(kGap * 4, kGap, toEdge) * 0.08f);
            return mix(core::Color::fromHex(0x5E5A52), out, smoothstep(kGap * 0.6f, kGap, toEdge));
        });
    }

    void planks() {
        constexpr int kPlanks = 6;
        each([&](core::Vec2 uv) {
            const int plank = static_cast<int>(std::floor(uv.y * kPlanks));
            const float across = uv.y * kPlanks - static_cast<float>(plank);
            // Slides each plank's grain sideways by its own amount; the picture still spans
            // exactly 3 and 2 noise cells, the periods used below, so the grain repeats from left
            // to right.
            const float offset = noise_.value(plank, 0, 4);
            const float rings = noise_.at({(uv.x + offset) * 3, across * 2 + static_cast<float>(plank) * 5}, 3);
            const float streaks =
                noise_.fractal({(uv.x + offset) * 2, across * 24 + static_cast<float>(plank) * 40}, 2, 3);
            const float figure = std::abs(std::sin((rings * 6 + streaks * 2) * core::kPi));
            core::Color out = mix(core::Color::fromHex(0x8A5A36), core::Color::fromHex(0xB07E52),
                                  figure * 0.6f + noise_.value(plank, 1, 5) * 0.4f);
            out = darker(out, (1 - smoothstep(0.0f, 0.05f, std::min(across, 1 - across))) * 0.55f);
            // Butt joints, one per plank at its own place along the wall.
            const float joint = std::abs(std::fmod(uv.x + offset + 1, 1.0f) - 0.5f);
            if (joint < 0.003f) out = darker(out, 0.5f);
            return out;
        });
    }

    void sheetMetal() {
        constexpr int kRidges = 16;
        each([&](core::Vec2 uv) {
            const float wave = std::sin(uv.x * kRidges * 2 * core::kPi);
            core::Color out = mix(core::Color::fromHex(0x7E8A94), core::Color::fromHex(0xB4BEC6), wave * 0.5f + 0.5f);
            out = darker(out, (grain(uv, 16) - 0.5f) * 0.2f);
            // Rust gathers in a few soft patches, most of them low on the sheet where water runs down, and never
            // hides the paint: tinted containers and sheds keep their colour.
            const float rust = smoothstep(0.7f, 0.86f, grain(uv + core::Vec2{0.3f, 0}, 6) + (1 - uv.y) * 0.12f);
            // The bias lowers the noise needed for rust to begin from 0.7 at v = 1 to 0.58 at v =
            // 0; at its strongest, rust makes up half the colour.
            out = mix(out, mix(core::Color::fromHex(0x8E4A24), core::Color::fromHex(0xB5652F), grain(uv, 48)),
                      rust * 0.5f);
            const float seam = std::min(uv.y, 1 - uv.y);
            if (seam < 0.006f) out = darker(out, 0.4f);
            // Dark spots in a row near the top and bottom edges, one per ridge; the shift of 0.25
            // starts each at the lowest point of the sine.
            if (seam > 0.015f && seam < 0.03f && std::fmod(uv.x * kRidges + 0.25f, 1.0f) < 0.06f)
                out = darker(out, 0.5f);
            return out;
        });
    }

    void sand() {
        each([&](core::Vec2 uv) {
            const float warp = grain(uv, 3);
            // Fourteen whole waves fit the height, and warp, which repeats too, bends them by up
            // to three waves, so the ripples meet at the edges.
            const float ripple = std::sin((uv.y * 14 + warp * 3) * 2 * core::kPi) * 0.5f + 0.5f;
            core::Color out = mix(core::Color::fromHex(0xCDAE7A), core::Color::fromHex(0xE3C891),
                                  ripple * 0.5f + grain(uv, 8) * 0.5f);
            return darker(out,
                          (noise_.value(static_cast<int>(uv.x * 512), static_cast<int>(uv.y * 512), 9) - 0.5f) * 0.12f);
        });
    }

    void snow() {
        each([&](core::Vec2 uv) {
            const float drift = grain(uv, 4);
            core::Color out = mix(core::Color::fromHex(0xD5E0EC), core::Color::fromHex(0xF6F9FC), drift);
            out = darker(out, (grain(uv, 48) - 0.5f) * 0.06f);
            // One draw per cell of a 512 by 512 grid; roughly 1 in 250 becomes a glint.
            if (noise_.value(static_cast<int>(uv.x * 512), static_cast<int>(uv.y * 512), 11) > 0.996f)
                out = core::kWhite;
            return out;
        });
    }

    void writeTo(render::Image& image) const { canvas_.writeTo(image); }

private:
    Noise noise_;
    Canvas canvas_;
};

} // namespace

void paintMaterial(MaterialTexture material, std::uint32_t seed, render::Image& image) {
    MaterialPainter painter{seed, image.size()};
    switch (material) {
    case MaterialTexture::Plaster: painter.plaster(); break;
    case MaterialTexture::Brick: painter.brick(); break;
    case MaterialTexture::Paving: painter.paving(); break;
    case MaterialTexture::Planks: painter.planks(); break;
    case MaterialTexture::SheetMetal: painter.sheetMetal(); break;
    case MaterialTexture::Sand: painter.sand(); break;
    case MaterialTexture::Snow: painter.snow(); break;
    }
    painter.writeTo(image);
}

} // namespace paint
