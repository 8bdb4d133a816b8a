#pragma once

#include "platform/core/Math.h"

#include <vector>

namespace scene {
class Object;
}

// The layout pass: works out every rectangle below a canvas, from the canvas's scale down through anchors, layout
// groups and content sizes, and places each object at its pivot.
namespace ui {

class Canvas;
class RectTransform;

class Layout {
public:
    static void run(Canvas& canvas, core::IVec2 screen);

    // Lays out one branch again inside the rectangle its parent had at the last pass: for a canvas below another one
    // that changed on its own.
    static void runBranch(scene::Object& object, const core::Rect& parentRect) { visit(object, parentRect); }

    // The size an object would like, wrapping at `width` if that is above 0.
    static core::Vec2 measure(scene::Object& object, float width);

    // The children that a layout group places: active, with a rectangle, and not left out.
    static std::vector<RectTransform*> arrangedChildren(const scene::Object& object);

private:
    static void visit(scene::Object& object, const core::Rect& parentRect);
};

} // namespace ui
