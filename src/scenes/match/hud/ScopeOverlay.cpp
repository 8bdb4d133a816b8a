#include "scenes/match/hud/ScopeOverlay.h"

#include "platform/animation/Animator.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace scenes::match::hud {
namespace {

using core::Vec2;

// The lens picture: square, its circle filling it. Sizes are shares of the picture's width.
constexpr int kPicturePixels = 512;
constexpr float kLensRadius = 0.49f;
// A darkening toward the rim, as a real eyepiece shows, over this share of the radius.
constexpr float kRimShade = 0.16f;
constexpr float kRimDarkest = 0.85f;
// The reticle: hair lines through the middle, thickening to posts from this share of the radius outward.
constexpr float kHairWidth = 0.0022f;
constexpr float kPostWidth = 0.012f;
constexpr float kPostsFrom = 0.5f;
// The reference screen's height, which the lens fills, and its width, which the black bars reach.
constexpr float kReferenceHeight = 720;
constexpr float kBarReach = 2000;

constexpr core::Color kBlack{0, 0, 0, 1};
constexpr std::string_view kAnimator = "animations/scope/scope.json";

// Coverage of a line of half-width `half` at distance `d`, smoothed over a pixel so the reticle does not shimmer.
float line(float d, float half, float pixel) { return std::clamp((half - d) / pixel + 0.5f, 0.0f, 1.0f); }

void paintLens(render::Image& image) {
    const float pixel = 1.0f / kPicturePixels;
    for (int y = 0; y < kPicturePixels; ++y)
        for (int x = 0; x < kPicturePixels; ++x) {
            const Vec2 at = (Vec2{static_cast<float>(x), static_cast<float>(y)} + 0.5f) * pixel - 0.5f;
            const float radius = glm::length(at);
            const float outside = std::clamp((radius - kLensRadius) / pixel + 0.5f, 0.0f, 1.0f);
            const float rim = std::clamp((radius - (kLensRadius - kRimShade)) / kRimShade, 0.0f, 1.0f);
            const float shade = kRimDarkest * rim * rim;
            const bool posts = radius > kPostsFrom * kLensRadius;
            const float half = (posts ? kPostWidth : kHairWidth) / 2;
            const float reticle = std::max(line(std::abs(at.x), half, pixel), line(std::abs(at.y), half, pixel));
            const float alpha = std::max({outside, shade, reticle});
            image.at(x, y) = render::Pixel::from(kBlack.withAlpha(alpha));
        }
}

void blackBar(scene::Object& parent, std::string_view name, Vec2 at, Vec2 size) {
    scene::Object& bar = parent.addChild(name);
    auto& rect = bar.add<ui::RectTransform>();
    rect.setAnchoredPosition(at);
    rect.setSizeDelta(size);
    auto& image = bar.add<ui::Image>();
    image.setColor(kBlack);
    image.setPointerTarget(false);
}

} // namespace

scene::Object& buildScopeOverlay(scene::Object& canvas) {
    scene::Object& overlay = canvas.addChild("CrosshairSniper");
    overlay.add<ui::RectTransform>().fillParent();

    scene::Object& lens = overlay.addChild("Lens");
    auto& lensRect = lens.add<ui::RectTransform>();
    lensRect.setSizeDelta(Vec2{kReferenceHeight});
    auto& picture = lens.add<ui::Image>();
    picture.setSprite(
        render::Sprite{std::make_shared<render::Texture>(core::IVec2{kPicturePixels}, paintLens, render::Sampling{})});
    picture.setPointerTarget(false);

    // Black from the lens's sides, above and below it, out past any screen's edges.
    for (const auto& [name, at, size] :
         {std::tuple{"Left", Vec2{-(kReferenceHeight + kBarReach) / 2, 0}, Vec2{kBarReach, kBarReach * 2}},
          std::tuple{"Right", Vec2{(kReferenceHeight + kBarReach) / 2, 0}, Vec2{kBarReach, kBarReach * 2}},
          std::tuple{"Top", Vec2{0, (kReferenceHeight + kBarReach) / 2}, Vec2{kReferenceHeight, kBarReach}},
          std::tuple{"Bottom", Vec2{0, -(kReferenceHeight + kBarReach) / 2}, Vec2{kReferenceHeight, kBarReach}}}) {
        blackBar(lens, name, at, size);
    }
    // Bobs while the player walks; the crosshair tells it when.
    overlay.add<animation::Animator>(kAnimator);
    overlay.setActive(false);
    return overlay;
}

} // namespace scenes::match::hud
