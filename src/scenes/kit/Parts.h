#pragma once

#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/kit/Theme.h"

// The small steps that every widget of the kit is made of: a UI object, its place, a themed label and a themed shape.
// Places are canvas units; an anchor is a fraction of the parent's rectangle and is also the pivot, so that
// `placeAt(object, {1, 1}, {-16, -16}, size)` puts a box 16 units in from the top right corner on every screen.
namespace scenes::kit {

struct LabelStyle {
    Face face = Face::Sentence;
    TypeSize size = TypeSize::Body;
    core::Color color = Theme::text;
    text::HorizontalAlign horizontal = text::HorizontalAlign::Left;
    text::VerticalAlign vertical = text::VerticalAlign::Middle;
    bool wraps = false;
};

// A full-screen canvas of the reference size that scales with the screen's height.
scene::Object& screenCanvas(scene::World& world, std::string_view name, int sortOrder = 0);

// The same on a root that exists already, such as a template's.
scene::Object& screenCanvas(scene::Object& root, int sortOrder = 0);

// A child with a rectangle, 100 units square at the middle of its parent until placed.
scene::Object& uiObject(scene::Object& parent, std::string_view name);

ui::RectTransform& placeAt(scene::Object& object, core::Vec2 anchor, core::Vec2 offset, core::Vec2 size);

// Stretches over the parent, the insets in from its edges.
ui::RectTransform& fill(scene::Object& object, ui::Padding insets = {});

// Stretches along one edge of the parent, `thickness` across it, `inset` in from the ends and `edge` in from the edge
// (the same as `inset` unless given).
ui::RectTransform& alongTop(scene::Object& object, float thickness, float inset = 0, float edge = -1);
ui::RectTransform& alongBottom(scene::Object& object, float thickness, float inset = 0, float edge = -1);
ui::RectTransform& alongLeft(scene::Object& object, float thickness, float inset = 0, float edge = -1);

// The size that a layout group gives the object.
void setPreferredSize(scene::Object& object, core::Vec2 size);

// A label that fills its object and shrinks to fit; it never overflows its box. Whatever text the scene or code gives
// it is shown in the chosen language (see LocalizeTextField.h).
ui::Text& label(scene::Object& object, std::string_view text, const LabelStyle& style);
ui::Text& labelChild(scene::Object& parent, std::string_view name, std::string_view text, const LabelStyle& style,
                     ui::Padding insets = {});

// A flat shape with the kit's corner; it does not stop the pointer unless told to.
ui::Image& shape(scene::Object& object, core::Color color, float cornerRadius = Theme::corner);

} // namespace scenes::kit
