#pragma once

#include "platform/core/Color.h"
#include "platform/render/Overlay.h"

#include <span>

// Draws flat shapes into an overlay: everything is turned into triangles in screen pixels, cut to the clip rectangle
// and batched by texture. Shapes are given in the drawing object's own units and placed by `setTransform`. Curved
// and slanted edges are smoothed with a fringe one pixel wide, so rounded rectangles, rings and vector icons stay sharp
// at any size.
namespace ui {

class Painter {
public:
    // `white` is where the atlas is opaque white, for untextured shapes.
    Painter(render::Overlay& overlay, render::TexturePtr atlas, core::Vec2 white);

    void setTransform(const core::Mat4& toScreen);
    void setClip(const core::Rect& clip) { clip_ = clip; }
    const core::Rect& clip() const { return clip_; }
    void setAlpha(float alpha) { alpha_ = alpha; }

    // Screen pixels for one local unit, along the larger axis.
    float pixelScale() const { return pixelScale_; }

    // A rectangle of a texture (the atlas when none is given); uv (0, 0) is the texture's top left.
    void quad(const core::Rect& area, const core::Rect& uv, core::Color color, const render::TexturePtr& texture = {});
    void rect(const core::Rect& area, core::Color color) { quad(area, {white_, white_}, color); }

    // Shapes filled with one colour.
    void roundedRect(const core::Rect& area, float radius, core::Color color);
    void convexPolygon(std::span<const core::Vec2> points, core::Color color);

    // A band between two radii, from `startDegrees` turning `sweepDegrees` (positive is clockwise, 0 is up).
    void ring(core::Vec2 centre, float outer, float inner, float startDegrees, float sweepDegrees, core::Color color);

    // Lines of a width, open or closed.
    void stroke(std::span<const core::Vec2> points, float width, core::Color color, bool closed = false);
    void roundedRectOutline(const core::Rect& area, float radius, float width, core::Color color);

    // Triangles with their own texture coordinates, in local units.
    struct Point {
        core::Vec2 position;
        core::Vec2 uv;
        core::Color color;
    };
    void triangles(std::span<const Point> points, std::span<const std::uint32_t> indices,
                   const render::TexturePtr& texture = {});

    // What a camera sees, in the area; it breaks the batch.
    void cameraView(const core::Rect& area, const core::Handle<render::Camera>& camera);

    // Whether an area drawn now would be seen at all, and where on the screen it lies.
    bool isVisible(const core::Rect& area) const;
    core::Rect screenBoundsOf(const core::Rect& area) const;

    core::Vec2 white() const { return white_; }

    // Points of a rounded rectangle's outline, counter-clockwise from the bottom left corner.
    std::vector<core::Vec2> roundedRectPoints(const core::Rect& area, float radius) const;

private:
    struct ScreenPoint {
        core::Vec2 position;
        core::Vec2 uv;
        render::Pixel color;
    };

    core::Vec2 toScreen(core::Vec2 local) const;
    render::Pixel pixel(core::Color color, float coverage = 1) const;
    int segmentsFor(float radiusInPixels, float sweepDegrees) const;

    void triangle(const ScreenPoint& a, const ScreenPoint& b, const ScreenPoint& c, const render::TexturePtr& texture);
    void useTexture(const render::TexturePtr& texture);

    // Fills a convex polygon given in screen pixels, with a soft edge.
    void fillScreenPolygon(std::span<const core::Vec2> points, core::Color color);
    void strokeScreen(std::span<const core::Vec2> points, float width, core::Color color, bool closed);

    render::Overlay& overlay_;
    render::TexturePtr atlas_;
    core::Vec2 white_;
    core::Mat4 toScreen_;
    float pixelScale_ = 1;
    core::Rect clip_{{-1e9f, -1e9f}, {1e9f, 1e9f}};
    float alpha_ = 1;
};

} // namespace ui
