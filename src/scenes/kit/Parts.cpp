/*
 * Creates UI objects, places them and puts text or shapes on them. Placement functions fetch or
 * add the rectangle and overwrite its anchors, pivot and size, so the last one called decides the
 * place, and a builder may reposition what another has made. Labels and shapes add a component at
 * each call, so an object gets its label or shape once.
 */
#include "scenes/kit/Parts.h"

#include "localization/LocalizeTextField.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"

namespace scenes::kit {

scene::Object& screenCanvas(scene::World& world, std::string_view name, int sortOrder) {
    return screenCanvas(world.create(name), sortOrder);
}

scene::Object& screenCanvas(scene::Object& root, int sortOrder) {
    root.add<ui::RectTransform>();
    auto& canvas = root.add<ui::Canvas>();
    canvas.setReferenceSize(Theme::referenceSize);
    canvas.setMatchHeight(1);
    canvas.setSortOrder(sortOrder);
    return root;
}

scene::Object& uiObject(scene::Object& parent, std::string_view name) {
    scene::Object& object = parent.world().create(name, &parent);
    object.add<ui::RectTransform>();
    return object;
}

// With anchor {1, 1}, offset {-16, -16} and a size of 24 by 24, the box spans from 40 to 16 units
// in from the right and top edges.
ui::RectTransform& placeAt(scene::Object& object, core::Vec2 anchor, core::Vec2 offset, core::Vec2 size) {
    auto& rect = object.getOrAdd<ui::RectTransform>();
    rect.setAnchor(anchor);
    rect.setPivot(anchor);
    rect.setAnchoredPosition(offset);
    rect.setSizeDelta(size);
    return rect;
}

ui::RectTransform& fill(scene::Object& object, ui::Padding insets) {
    auto& rect = object.getOrAdd<ui::RectTransform>();
    rect.setAnchors({0, 0}, {1, 1});
    rect.setPivot({0.5f, 0.5f});
    // Insets count inwards, but offsets point right and up, so the upper right pair is negated. In
    // a parent 100 wide, left 10 and right 20 span 10 to 80.
    rect.setOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
    return rect;
}

namespace {

ui::RectTransform& along(scene::Object& object, core::Vec2 min, core::Vec2 max, core::Vec2 pivot, core::Vec2 size,
                         core::Vec2 offset) {
    auto& rect = object.getOrAdd<ui::RectTransform>();
    rect.setAnchors(min, max);
    rect.setPivot(pivot);
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(offset);
    return rect;
}

} // namespace

// A negative edge means "not given" and falls back to the inset. Along the stretched axis the size
// is relative to the parent: an inset of 8 in a width of 300 gives 300 - 16 = 284, centred by the
// pivot.
ui::RectTransform& alongTop(scene::Object& object, float thickness, float inset, float edge) {
    return along(object, {0, 1}, {1, 1}, {0.5f, 1}, {-2 * inset, thickness}, {0, -(edge < 0 ? inset : edge)});
}

ui::RectTransform& alongBottom(scene::Object& object, float thickness, float inset, float edge) {
    return along(object, {0, 0}, {1, 0}, {0.5f, 0}, {-2 * inset, thickness}, {0, edge < 0 ? inset : edge});
}

// The axes swap here: thickness is the width, and the inset shortens the height.
ui::RectTransform& alongLeft(scene::Object& object, float thickness, float inset, float edge) {
    return along(object, {0, 0}, {0, 1}, {0, 0.5f}, {thickness, -2 * inset}, {edge < 0 ? inset : edge, 0});
}

// Sets the rectangle as well, so the object has this size even where no layout group arranges it.
void setPreferredSize(scene::Object& object, core::Vec2 size) {
    object.getOrAdd<ui::RectTransform>().setSizeDelta(size);
    object.getOrAdd<ui::LayoutElement>().setPreferredSize(size);
}

ui::Text& label(scene::Object& object, std::string_view text, const LabelStyle& style) {
    auto& label = object.add<ui::Text>();
    text::TextSettings settings;
    settings.family = Theme::family(style.face);
    settings.bold = Theme::bold(style.face);
    settings.size = Theme::size(style.size);
    settings.wrap = style.wraps;
    settings.horizontal = style.horizontal;
    settings.vertical = style.vertical;
    // The style's size is the upper limit; text that does not fit shrinks from there, down to
    // leastTypeSize.
    settings.bestFit = true;
    settings.minSize = Theme::leastTypeSize;
    label.setSettings(settings);
    label.setColor(style.color);
    label.setText(text);
    // Every label shows the chosen language, whether the scene or code writes its text.
    object.add<localization::LocalizeDynamicTextField>();
    return label;
}

ui::Text& labelChild(scene::Object& parent, std::string_view name, std::string_view text, const LabelStyle& style,
                     ui::Padding insets) {
    scene::Object& object = uiObject(parent, name);
    fill(object, insets);
    return label(object, text, style);
}

ui::Image& shape(scene::Object& object, core::Color color, float cornerRadius) {
    auto& image = object.add<ui::Image>();
    image.setColor(color);
    image.setCornerRadius(cornerRadius);
    image.setPointerTarget(false);
    return image;
}

} // namespace scenes::kit
