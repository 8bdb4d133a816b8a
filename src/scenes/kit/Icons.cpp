/*
 * Draws each icon as a few filled shapes in a unit square, with y pointing up, so one description
 * serves every size. drawIcon picks the pieces by icon, with small helpers for bars, boxes, the
 * star and the gear. iconChild is the way to a finished icon: it makes a square object, draws the
 * icon in the given colour and, where drawIconRelief has something to add, lays a second shape in
 * a lighter or darker shade over it.
 */
#include "scenes/kit/Icons.h"

#include "scenes/kit/Parts.h"

#include <cmath>

namespace scenes::kit {
namespace {

using core::Vec2;

// A straight bar between two points with round ends, so that bars meeting at a point join smoothly.
void bar(ui::VectorShape& shape, Vec2 from, Vec2 to, float width) {
    // The two points must differ, as a zero length cannot be normalised. For the minus, from
    // (0.18, 0.5) to (0.82, 0.5) at width 0.14, across is (0, 0.07): the bar covers y 0.43 to
    // 0.57, and the round ends carry it from x 0.11 to 0.89.
    const Vec2 along = glm::normalize(to - from);
    const Vec2 across = Vec2{-along.y, along.x} * (width / 2);
    shape.addPolygon({from - across, to - across, to + across, from + across});
    shape.addCircle(from, width / 2);
    shape.addCircle(to, width / 2);
}

// Joins neighbouring points only, so a closed outline has to repeat its first point at the end.
// The list must not be empty; a single point draws nothing.
void bars(ui::VectorShape& shape, std::initializer_list<Vec2> points, float width) {
    for (auto point = points.begin(); std::next(point) != points.end(); ++point)
        bar(shape, *point, *std::next(point), width);
}

void box(ui::VectorShape& shape, Vec2 min, Vec2 max, float radius = 0) { shape.addRoundedRect({min, max}, radius); }

// Angles run clockwise from the top, hence sine for x and cosine for y: 0 degrees is straight up
// and 90 is to the right, so radius 0.44 around (0.5, 0.5) at 90 gives (0.94, 0.5).
Vec2 onCircle(Vec2 centre, float radius, float degreesFromUp) {
    const float angle = glm::radians(degreesFromUp);
    return centre + Vec2{std::sin(angle), std::cos(angle)} * radius;
}

void star(ui::VectorShape& shape) {
    // The centre lies a little below the middle because a star reaches further up than down: its
    // top tip is at 0.91 and its lower tips are near 0.11.
    const Vec2 centre{0.5f, 0.47f};
    std::vector<Vec2> inner;
    inner.reserve(5);
    for (int i = 0; i < 5; ++i)
        inner.push_back(onCircle(centre, 0.19f, 36.0f + 72.0f * static_cast<float>(i)));
    shape.addPolygon(inner);
    for (int i = 0; i < 5; ++i) {
        const Vec2 tip = onCircle(centre, 0.44f, 72.0f * static_cast<float>(i));
        // A tip stands between the inner corners 36 degrees to either side of it. Tip 0 at 0
        // degrees uses corner 4 at 324 and corner 0 at 36; adding 4 before the remainder gives the
        // previous corner without a negative index.
        shape.addPolygon({inner[static_cast<std::size_t>((i + 4) % 5)], tip, inner[static_cast<std::size_t>(i)]});
    }
}

void gear(ui::VectorShape& shape) {
    const Vec2 centre{0.5f, 0.5f};
    shape.addRing(centre, 0.33f, 0.15f);
    for (int i = 0; i < 8; ++i) {
        const float angle = 45.0f * static_cast<float>(i);
        // A tooth starts at radius 0.28, inside the ring's outer edge of 0.33, so no gap shows
        // between them. The narrower angle at the tip makes up for the larger radius: the tooth is
        // about 0.126 wide at its foot and 0.141 at its tip.
        const Vec2 a = onCircle(centre, 0.28f, angle - 13), b = onCircle(centre, 0.45f, angle - 9);
        const Vec2 c = onCircle(centre, 0.45f, angle + 9), d = onCircle(centre, 0.28f, angle + 13);
        shape.addPolygon({a, b, c, d});
    }
}

} // namespace

// iconChild uses these as object names. The return after the switch serves values outside the
// enumeration.
std::string_view iconName(Icon icon) {
    switch (icon) {
    case Icon::Coin: return "coin";
    case Icon::Diamond: return "diamond";
    case Icon::Key: return "key";
    case Icon::Case: return "case";
    case Icon::Gear: return "gear";
    case Icon::Back: return "back";
    case Icon::Forward: return "forward";
    case Icon::ChevronDown: return "chevron";
    case Icon::Close: return "close";
    case Icon::Lock: return "lock";
    case Icon::Star: return "star";
    case Icon::Check: return "check";
    case Icon::Plus: return "plus";
    case Icon::Minus: return "minus";
    case Icon::Person: return "person";
    case Icon::Trophy: return "trophy";
    case Icon::Crosshair: return "crosshair";
    case Icon::MapPin: return "map pin";
    case Icon::Sticker: return "sticker";
    case Icon::Blueprint: return "blueprint";
    case Icon::Timer: return "timer";
    case Icon::Play: return "play";
    case Icon::Store: return "store";
    case Icon::Info: return "info";
    case Icon::Home: return "home";
    case Icon::Silencer: return "silencer";
    case Icon::KillTracker: return "kill tracker";
    }
    return "icon";
}

// Clearing first lets the same shape be redrawn with another icon. An icon without a case here
// would leave the shape empty.
void drawIcon(ui::VectorShape& shape, Icon icon) {
    shape.clear();
    const Vec2 centre{0.5f, 0.5f};
    switch (icon) {
    case Icon::Coin: shape.addCircle(centre, 0.44f); break;
    case Icon::Diamond:
        // The upper part ends at y 0.62 and the lower one starts at 0.56; the gap between them
        // reads as the stone's edge.
        shape.addPolygon({{0.14f, 0.62f}, {0.3f, 0.82f}, {0.7f, 0.82f}, {0.86f, 0.62f}});
        shape.addPolygon({{0.14f, 0.56f}, {0.86f, 0.56f}, {0.5f, 0.12f}});
        break;
    case Icon::Key:
        shape.addRing({0.27f, 0.5f}, 0.2f, 0.09f);
        // The shaft starts at x 0.44, inside the ring's right edge at 0.47, and is as thick as the
        // ring, 0.09.
        box(shape, {0.44f, 0.455f}, {0.9f, 0.545f});
        box(shape, {0.7f, 0.3f}, {0.78f, 0.46f});
        box(shape, {0.82f, 0.34f}, {0.9f, 0.46f});
        break;
    case Icon::Case:
        box(shape, {0.1f, 0.16f}, {0.9f, 0.68f}, 0.07f);
        bars(shape, {{0.36f, 0.68f}, {0.36f, 0.82f}, {0.64f, 0.82f}, {0.64f, 0.68f}}, 0.07f);
        break;
    case Icon::Gear: gear(shape); break;
    case Icon::Back:
        // The head's base is at x 0.48 and the shaft begins at 0.44, so the two overlap and leave
        // no seam. The forward arrow is the exact mirror, each x replaced by 1 - x.
        shape.addPolygon({{0.12f, 0.5f}, {0.48f, 0.84f}, {0.48f, 0.16f}});
        box(shape, {0.44f, 0.42f}, {0.88f, 0.58f}, 0.04f);
        break;
    case Icon::Forward:
        shape.addPolygon({{0.88f, 0.5f}, {0.52f, 0.16f}, {0.52f, 0.84f}});
        box(shape, {0.12f, 0.42f}, {0.56f, 0.58f}, 0.04f);
        break;
    case Icon::ChevronDown: bars(shape, {{0.2f, 0.64f}, {0.5f, 0.34f}, {0.8f, 0.64f}}, 0.12f); break;
    case Icon::Close:
        bar(shape, {0.24f, 0.24f}, {0.76f, 0.76f}, 0.12f);
        bar(shape, {0.24f, 0.76f}, {0.76f, 0.24f}, 0.12f);
        break;
    case Icon::Lock:
        box(shape, {0.18f, 0.1f}, {0.82f, 0.54f}, 0.08f);
        // The upper half of a ring, from the left over the top to the right. Radius 0.23 around x
        // 0.5 puts its outer edges at 0.27 and 0.73, and the thickness of 0.09 its inner ones at
        // 0.36 and 0.64: the two boxes below continue exactly these ends into the body.
        shape.addRing({0.5f, 0.62f}, 0.23f, 0.09f, -90, 180);
        box(shape, {0.27f, 0.5f}, {0.36f, 0.62f});
        box(shape, {0.64f, 0.5f}, {0.73f, 0.62f});
        break;
    case Icon::Star: star(shape); break;
    case Icon::Check: bars(shape, {{0.16f, 0.5f}, {0.4f, 0.26f}, {0.84f, 0.72f}}, 0.13f); break;
    case Icon::Plus:
        bar(shape, {0.5f, 0.18f}, {0.5f, 0.82f}, 0.14f);
        bar(shape, {0.18f, 0.5f}, {0.82f, 0.5f}, 0.14f);
        break;
    case Icon::Minus: bar(shape, {0.18f, 0.5f}, {0.82f, 0.5f}, 0.14f); break;
    case Icon::Person:
        shape.addCircle({0.5f, 0.69f}, 0.18f);
        // A thickness equal to the radius fills the ring to its centre, giving a half disc for the
        // shoulders. Its top at 0.47 stays just below the head, which ends at 0.51.
        shape.addRing({0.5f, 0.1f}, 0.37f, 0.37f, -90, 180);
        break;
    case Icon::Trophy:
        // The lower half disc is as wide as the box above it, 0.26 to 0.74, and together they form
        // the cup. The two half rings after it are centred on those sides as handles.
        shape.addRing({0.5f, 0.62f}, 0.24f, 0.24f, 90, 180);
        box(shape, {0.26f, 0.62f}, {0.74f, 0.86f});
        shape.addRing({0.26f, 0.7f}, 0.14f, 0.06f, 180, 180);
        shape.addRing({0.74f, 0.7f}, 0.14f, 0.06f, 0, 180);
        box(shape, {0.45f, 0.26f}, {0.55f, 0.4f});
        box(shape, {0.28f, 0.12f}, {0.72f, 0.24f}, 0.03f);
        break;
    case Icon::Crosshair:
        shape.addRing(centre, 0.33f, 0.07f);
        box(shape, {0.465f, 0.66f}, {0.535f, 0.94f});
        box(shape, {0.465f, 0.06f}, {0.535f, 0.34f});
        box(shape, {0.06f, 0.465f}, {0.34f, 0.535f});
        box(shape, {0.66f, 0.465f}, {0.94f, 0.535f});
        shape.addCircle(centre, 0.055f);
        break;
    case Icon::MapPin:
        shape.addRing({0.5f, 0.62f}, 0.29f, 0.12f);
        // The upper corners lie on the ring's outer edge: 0.16 below its centre, a circle of
        // radius 0.29 reaches about 0.24 to each side, which gives x 0.26 and 0.74.
        shape.addPolygon({{0.26f, 0.46f}, {0.74f, 0.46f}, {0.5f, 0.06f}});
        shape.addCircle({0.5f, 0.62f}, 0.08f);
        break;
    case Icon::Sticker:
        shape.addPolygon({{0.14f, 0.14f}, {0.86f, 0.14f}, {0.86f, 0.56f}, {0.56f, 0.86f}, {0.14f, 0.86f}});
        shape.addPolygon({{0.64f, 0.64f}, {0.92f, 0.64f}, {0.64f, 0.92f}});
        break;
    case Icon::Blueprint:
        shape.addStroke({{0.14f, 0.14f}, {0.86f, 0.14f}, {0.86f, 0.86f}, {0.14f, 0.86f}}, 0.07f, true);
        box(shape, {0.14f, 0.48f}, {0.86f, 0.52f});
        box(shape, {0.48f, 0.14f}, {0.52f, 0.86f});
        shape.addRing(centre, 0.2f, 0.06f);
        break;
    case Icon::Timer:
        shape.addRing({0.5f, 0.44f}, 0.38f, 0.09f);
        box(shape, {0.42f, 0.84f}, {0.58f, 0.96f}, 0.03f);
        bar(shape, {0.5f, 0.44f}, {0.5f, 0.66f}, 0.08f);
        bar(shape, {0.5f, 0.44f}, {0.64f, 0.36f}, 0.08f);
        break;
    case Icon::Play: shape.addPolygon({{0.28f, 0.14f}, {0.86f, 0.5f}, {0.28f, 0.86f}}); break;
    case Icon::Store:
        bars(shape, {{0.06f, 0.8f}, {0.2f, 0.8f}, {0.3f, 0.36f}}, 0.07f);
        shape.addPolygon({{0.22f, 0.7f}, {0.92f, 0.7f}, {0.82f, 0.38f}, {0.3f, 0.38f}});
        shape.addCircle({0.36f, 0.18f}, 0.08f);
        shape.addCircle({0.76f, 0.18f}, 0.08f);
        break;
    case Icon::Info:
        shape.addRing(centre, 0.44f, 0.08f);
        shape.addCircle({0.5f, 0.7f}, 0.065f);
        bar(shape, {0.5f, 0.28f}, {0.5f, 0.52f}, 0.12f);
        break;
    case Icon::Home:
        shape.addPolygon({{0.08f, 0.52f}, {0.5f, 0.9f}, {0.92f, 0.52f}});
        box(shape, {0.2f, 0.12f}, {0.8f, 0.54f});
        break;
    case Icon::Silencer:
        // A can lying along the barrel: the thread at its back, then the body in sections between its rings.
        box(shape, {0.04f, 0.44f}, {0.16f, 0.56f}, 0.02f);
        box(shape, {0.14f, 0.34f}, {0.34f, 0.66f}, 0.06f);
        box(shape, {0.37f, 0.34f}, {0.53f, 0.66f});
        box(shape, {0.56f, 0.34f}, {0.72f, 0.66f});
        box(shape, {0.75f, 0.34f}, {0.94f, 0.66f}, 0.06f);
        break;
    case Icon::KillTracker:
        // A small counter on its clamp: a framed display showing a count.
        bars(shape, {{0.1f, 0.3f}, {0.1f, 0.8f}, {0.9f, 0.8f}, {0.9f, 0.3f}, {0.1f, 0.3f}}, 0.07f);
        bar(shape, {0.32f, 0.42f}, {0.32f, 0.68f}, 0.07f);
        // Four sides take five points, the last one closing the figure.
        bars(shape, {{0.5f, 0.42f}, {0.5f, 0.68f}, {0.7f, 0.68f}, {0.7f, 0.42f}, {0.5f, 0.42f}}, 0.06f);
        box(shape, {0.38f, 0.14f}, {0.62f, 0.3f});
        box(shape, {0.2f, 0.08f}, {0.8f, 0.16f}, 0.02f);
        break;
    }
}

// Draws the detail that lies on top of an icon and returns how to shade the icon's colour for it,
// negative for darker and positive for lighter. Without a value there is no relief, and the shape
// is left empty.
std::optional<float> drawIconRelief(ui::VectorShape& shape, Icon icon) {
    shape.clear();
    switch (icon) {
    case Icon::Coin:
        // A raised rim and a star struck in the middle.
        shape.addRing({0.5f, 0.5f}, 0.33f, 0.05f);
        shape.addPolygon({{0.5f, 0.7f},
                          {0.56f, 0.56f},
                          {0.7f, 0.5f},
                          {0.56f, 0.44f},
                          {0.5f, 0.3f},
                          {0.44f, 0.44f},
                          {0.3f, 0.5f},
                          {0.44f, 0.56f}});
        return -0.4f;
    case Icon::Diamond:
        // Light on the upper facets.
        shape.addPolygon({{0.3f, 0.62f}, {0.38f, 0.78f}, {0.5f, 0.62f}});
        shape.addPolygon({{0.5f, 0.56f}, {0.28f, 0.56f}, {0.5f, 0.2f}});
        return 0.45f;
    default: return std::nullopt;
    }
}

ui::VectorShape& iconChild(scene::Object& parent, Icon icon, core::Color color, float size) {
    scene::Object& object = uiObject(parent, iconName(icon));
    placeAt(object, {0.5f, 0.5f}, {}, {size, size});
    auto& shape = object.add<ui::VectorShape>();
    shape.setColor(color);
    drawIcon(shape, icon);
    // Whether there is a relief is known only after drawing, so its object is made first and
    // destroyed again for icons that have none. Filling the icon's object gives both shapes the
    // same unit square, which keeps the detail in place at every size.
    scene::Object& reliefObject = uiObject(object, "Relief");
    fill(reliefObject);
    auto& relief = reliefObject.add<ui::VectorShape>();
    // The relief's colour is worked out once, from the colour passed in; the returned shape is the
    // icon's main one.
    if (const std::optional<float> shade = drawIconRelief(relief, icon))
        relief.setColor(Theme::shade(color, *shade));
    else
        reliefObject.destroyNow();
    return shape;
}

} // namespace scenes::kit
