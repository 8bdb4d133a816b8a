/*
 * Paints a sprite, or a plain shape when there is none, as quads, rounded shapes or a fan of
 * triangles. `paint` picks the route: a sprite goes to `paintSliced` or `paintSprite`, everything
 * else to `paintShape`, and radial fills from either side meet in `paintRadial`, except for rings,
 * which the painter sweeps itself. Canvas y runs up while texture v runs down, so each route that
 * computes texture coordinates turns v round. Setters that compare first mark nothing when the
 * value stays the same.
 */
#include "platform/ui/Image.h"

#include "platform/scene/Object.h"
#include "platform/ui/Painter.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace ui {
namespace {

// Maps a point of the rectangle to the matching texture point, with the bottom edge at the largest
// v. The tiny minimum size keeps a flat rectangle from dividing by zero.
core::Vec2 uvAt(const core::Rect& rect, const core::Rect& uv, core::Vec2 point) {
    const core::Vec2 share = (point - rect.min) / glm::max(rect.size(), core::Vec2{1e-6f});
    return {uv.min.x + share.x * uv.size().x, uv.max.y - share.y * uv.size().y};
}

} // namespace

void Image::setSprite(render::Sprite sprite) {
    sprite_ = std::move(sprite);
    changed();
}

void Image::setType(Type type) {
    if (type_ == type) return;
    type_ = type;
    changed();
}

void Image::setFillMethod(FillMethod method) {
    if (fillMethod_ == method) return;
    fillMethod_ = method;
    changed();
}

void Image::setFillAmount(float amount) {
    amount = core::clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    changed();
}

bool Image::readAnimated(std::string_view property, std::span<float> value) const {
    if (property != "fillAmount") return Graphic::readAnimated(property, value);
    if (value.size() != 1) return false;
    value[0] = fillAmount_;
    return true;
}

// Any name other than `fillAmount` ends up as a colour in the base class, which reads four values.
void Image::writeAnimated(std::string_view property, std::span<const float> value) {
    if (property == "fillAmount") return setFillAmount(value[0]);
    Graphic::writeAnimated(property, value);
}

void Image::setCornerRadius(float radius) {
    radius = std::max(0.0f, radius);
    if (radius == cornerRadius_) return;
    cornerRadius_ = radius;
    changed();
}

void Image::setRingWidth(float width) {
    width = std::max(0.0f, width);
    if (width == ringWidth_) return;
    ringWidth_ = width;
    changed();
}

void Image::setPreservesAspect(bool preserve) {
    if (preserveAspect_ == preserve) return;
    preserveAspect_ = preserve;
    changed();
}

std::optional<core::Vec2> Image::preferredSize(float) {
    if (!sprite_) return std::nullopt;
    return sprite_.size();
}

void Image::paint(Painter& painter, const core::Rect& rect) {
    // An empty fill stops here, so the fill code below can count on an amount above 0.
    if (type_ == Type::Filled && fillAmount_ <= 0) return;
    // This must come before the sliced case, which reads the texture's size. A sliced image
    // without a sprite is therefore drawn as a plain shape.
    if (!sprite_) return paintShape(painter, rect);
    if (type_ == Type::Sliced) return paintSliced(painter, rect);
    paintSprite(painter, rect);
}

void Image::paintSprite(Painter& painter, core::Rect rect) {
    if (preserveAspect_) {
        const core::Vec2 own = sprite_.size();
        if (own.x > 0 && own.y > 0) {
            // The smaller ratio fits the whole sprite: 200x100 in a 100x100 rectangle scales by
            // 0.5 to 100x50, centred. A fill then takes its share of this fitted rectangle, not of
            // the full one.
            const float scale = std::min(rect.size().x / own.x, rect.size().y / own.y);
            const core::Vec2 size = own * scale;
            const core::Vec2 corner = rect.centre() - size / 2.0f;
            rect = {corner, corner + size};
        }
    }
    core::Rect uv = sprite_.area;
    if (type_ == Type::Filled && fillMethod_ == FillMethod::Radial) return paintRadial(painter, rect, uv);
    if (type_ == Type::Filled) {
        const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        // The quad and its texture area are cut by the same share, so the picture is uncovered and
        // not squeezed: at 0.25, a quad 200 wide shows 50 units and a quarter of the texture area.
        const float cut = rect.size()[axis] * fillAmount_;
        const float uvCut = uv.size()[axis] * fillAmount_;
        rect.max[axis] = rect.min[axis] + cut;
        // Texture rows run downwards, so a vertical fill from the bottom keeps the texture's lower part.
        if (axis == 0)
            uv.max[axis] = uv.min[axis] + uvCut;
        else
            uv.min[axis] = uv.max[axis] - uvCut;
    }
    painter.quad(rect, uv, shownColor(), sprite_.texture);
}

void Image::paintSliced(Painter& painter, const core::Rect& rect) {
    // Border is left, bottom, right, top in texture pixels, one canvas unit each.
    const core::Vec2 textureSize{sprite_.texture->size()};
    const core::Vec4 border = sprite_.border;
    const core::Vec2 size = rect.size();
    // Borders that do not fit shrink together, as a button narrower than its corners does.
    const float shrink =
        std::min({1.0f, size.x / std::max(border.x + border.z, 1e-6f), size.y / std::max(border.y + border.w, 1e-6f)});
    // Four cuts on each axis bound three columns and three rows. Borders of 20 and 20 in a width
    // of 30 shrink by 0.75 to 15 each, which leaves the middle column no width.
    const float xs[] = {rect.min.x, rect.min.x + border.x * shrink, rect.max.x - border.z * shrink, rect.max.x};
    const float ys[] = {rect.min.y, rect.min.y + border.y * shrink, rect.max.y - border.w * shrink, rect.max.y};
    const core::Rect& area = sprite_.area;
    // The texture cuts are not shrunk, so a squeezed corner still shows its whole picture, only
    // smaller.
    const float us[] = {area.min.x, area.min.x + border.x / textureSize.x, area.max.x - border.z / textureSize.x,
                        area.max.x};
    const float vs[] = {area.max.y, area.max.y - border.y / textureSize.y, area.min.y + border.w / textureSize.y,
                        area.min.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const core::Rect piece{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            // `vs` falls as the row rises, so the next row's entry is the smaller one and belongs
            // in the minimum.
            const core::Rect uv{{us[column], vs[row + 1]}, {us[column + 1], vs[row]}};
            painter.quad(piece, uv, shownColor(), sprite_.texture);
        }
    }
}

void Image::paintShape(Painter& painter, const core::Rect& rect) {
    const core::Color color = shownColor();
    const bool radial = type_ == Type::Filled && fillMethod_ == FillMethod::Radial;
    // A long shape with corners less round than its ends keeps its outline; a square or a sweeping fill is a circle.
    const float shorterHalf = std::min(rect.size().x, rect.size().y) / 2;
    if (ringWidth_ > 0 && !radial && rect.size().x != rect.size().y && cornerRadius_ < shorterHalf)
        return painter.roundedRectOutline(rect, cornerRadius_, ringWidth_, color);
    if (ringWidth_ > 0) {
        const float outer = shorterHalf;
        // The ring grows inwards from the shorter half side, and a radial fill shortens its sweep
        // in degrees.
        painter.ring(rect.centre(), outer, outer - ringWidth_, 0, radial ? 360 * fillAmount_ : 360, color);
        return;
    }
    // The empty texture area is never read, as `paintRadial` uses the painter's white point when
    // there is no sprite.
    if (radial) return paintRadial(painter, rect, {});
    if (type_ != Type::Filled) return painter.roundedRect(rect, cornerRadius_, color);

    // A linear fill of a rounded shape shows the whole shape cut short, so its far end stays square.
    core::Rect shown = rect;
    const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    const float cut = rect.size()[axis] * fillAmount_;
    shown.max[axis] = rect.min[axis] + cut;
    const core::Rect before = painter.clip();
    if (!painter.isVisible(shown)) return;
    // Intersecting with the clip already set keeps the shape inside any area that was cut off
    // before. The return above comes before this change, so it has nothing to restore.
    painter.setClip(before.intersection(painter.screenBoundsOf(shown)));
    painter.roundedRect(rect, cornerRadius_, color);
    // What is painted next uses the same painter and must find the old clip.
    painter.setClip(before);
}

// Builds a fan round the centre whose outer points lie on the rectangle's edge. For a quarter fill
// of a 400x200 rectangle the angles are 0, 63.4 (the top right corner) and 90 degrees, which split
// into 9 and 4 steps and so give 13 triangles.
void Image::paintRadial(Painter& painter, const core::Rect& rect, const core::Rect& uv) {
    const core::Vec2 centre = rect.centre();
    const core::Vec2 half = rect.size() / 2.0f;
    const float sweep = 2 * core::kPi * fillAmount_;

    // Clockwise from the top: the angles of the corners, and where the fill starts and ends.
    std::vector<float> angles{0, sweep};
    for (const core::Vec2& corner : {core::Vec2{1, 1}, core::Vec2{1, -1}, core::Vec2{-1, -1}, core::Vec2{-1, 1}}) {
        // With x passed first, the angle counts clockwise from the top. The left corners come out
        // negative and are moved up by a full turn.
        float angle = std::atan2(corner.x * half.x, corner.y * half.y);
        if (angle < 0) angle += 2 * core::kPi;
        // Each corner inside the sweep needs a point of its own, or a triangle would cut straight
        // across it.
        if (angle < sweep) angles.push_back(angle);
    }
    std::ranges::sort(angles);
    constexpr int kStepsPerTurn = 48;
    std::vector<float> fine;
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const int steps =
            std::max(1, static_cast<int>(std::ceil((angles[i + 1] - angles[i]) / (2 * core::kPi) * kStepsPerTurn)));
        for (int step = 0; step < steps; ++step)
            fine.push_back(angles[i] + (angles[i + 1] - angles[i]) * static_cast<float>(step) / steps);
    }
    // Each span above leaves out its end, which the next one starts with, so the last end is added
    // here.
    fine.push_back(sweep);

    const bool textured = static_cast<bool>(sprite_);
    // Both corners of this area are the same point, so every vertex samples the same white.
    const core::Rect area = textured ? uv : core::Rect{painter.white(), painter.white()};
    std::vector<Painter::Point> points{{centre, uvAt(rect, area, centre), shownColor()}};
    for (const float angle : fine) {
        const core::Vec2 direction{std::sin(angle), std::cos(angle)};
        // The ray leaves the rectangle at whichever side it meets first. A direction almost
        // parallel to a side would divide by nearly 0, so that side counts as very far away.
        const float reach = std::min(std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e9f,
                                     std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e9f);
        const core::Vec2 point = centre + direction * reach;
        points.push_back({point, uvAt(rect, area, point), shownColor()});
    }
    std::vector<std::uint32_t> indices;
    // Point 0 is the centre, and each triangle joins it to two neighbouring edge points, so the
    // loop stops one short of the last.
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    painter.triangles(points, indices, textured ? sprite_.texture : render::TexturePtr{});
}

} // namespace ui
