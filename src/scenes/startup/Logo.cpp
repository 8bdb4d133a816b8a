/*
 * Builds the logo as a small tree of UI objects: a container, an emblem of three stacked vector
 * shapes and a line of text beneath it. The draw functions work in the unit square, so each shape
 * scales with the object that carries it. The sizes of the container, the emblem and the text line
 * are all derived from the one height passed in.
 */
#include "scenes/startup/Logo.h"

#include "platform/ui/VectorShape.h"
#include "scenes/kit/Parts.h"

#include <numbers>

namespace scenes::startup {

namespace {

namespace kit = scenes::kit;
using kit::Theme;
using V = core::Vec2;

// A hexagon standing on a point, of that radius about the middle of the unit square.
std::vector<V> hexagon(float radius) {
    std::vector<V> points;
    // Corner 0 lies at 90 degrees and each next one 60 degrees further. With radius 0.5 the first
    // is (0.5, 1) and the fourth (0.5, 0), while the sides reach only from about 0.067 to 0.933.
    for (int corner = 0; corner < 6; ++corner) {
        const float angle = std::numbers::pi_v<float> / 2 + static_cast<float>(corner) * std::numbers::pi_v<float> / 3;
        points.push_back(V{0.5f, 0.5f} + radius * V{std::cos(angle), std::sin(angle)});
    }
    return points;
}

void drawEmblem(ui::VectorShape& shape) { shape.addPolygon(hexagon(0.5f)); }

void drawEmblemInside(ui::VectorShape& shape) { shape.addPolygon(hexagon(0.4f)); }

// The sight: a broken ring, and the T of crossbar and post with a notch at the post's foot.
void drawSight(ui::VectorShape& shape) {
    shape.addRing({0.5f, 0.5f}, 0.3f, 0.05f, 20, 140);
    shape.addRing({0.5f, 0.5f}, 0.3f, 0.05f, 200, 140);
    shape.addRoundedRect({{0.22f, 0.6f}, {0.78f, 0.7f}}, 0.02f);
    // The post ends at 0.62, inside the crossbar's 0.6 to 0.7, so the two join without a gap.
    shape.addRoundedRect({{0.45f, 0.2f}, {0.55f, 0.62f}}, 0.02f);
    shape.addCircle({0.5f, 0.5f}, 0.035f);
}

} // namespace

scene::Object& logo(scene::Object& parent, float height) {
    scene::Object& object = kit::uiObject(parent, "Logo");
    const float emblem = height * 0.62f;
    kit::placeAt(object, {0.5f, 0.5f}, {}, {height * 3.2f, height});

    scene::Object& shield = kit::uiObject(object, "Emblem");
    kit::placeAt(shield, {0.5f, 1}, {}, {emblem, emblem});
    auto& outer = shield.add<ui::VectorShape>();
    outer.setColor(Theme::mainAction);
    drawEmblem(outer);
    scene::Object& insideObject = kit::uiObject(shield, "Inside");
    kit::fill(insideObject);
    auto& inside = insideObject.add<ui::VectorShape>();
    inside.setColor(Theme::ground);
    drawEmblemInside(inside);
    scene::Object& sightObject = kit::uiObject(shield, "Sight");
    kit::fill(sightObject);
    auto& sight = sightObject.add<ui::VectorShape>();
    sight.setColor(Theme::text);
    drawSight(sight);

    scene::Object& wordMark = kit::uiObject(object, "WordMark");
    // The text gets what the emblem leaves, less one space: at height 260 the emblem takes 161.2,
    // which leaves 98.8 before the space.
    kit::alongBottom(wordMark, height - emblem - Theme::space(1));
    kit::label(wordMark, "TALMORIX",
               {.face = kit::Face::Title, .size = kit::TypeSize::Display, .horizontal = text::HorizontalAlign::Center});
    return object;
}

} // namespace scenes::startup
