/*
 * Lays out a canvas in one walk from the root down. run() turns the screen into a root rectangle
 * in canvas units, and visit() then derives an object's rectangle from its parent's and places the
 * object before going on to its children. A group arranges its children before they are visited,
 * because visit() turns the anchors and sizes it leaves on them into places. measure() works the
 * other way, from the content up, and is handed to the groups so that nested ones can call it
 * again.
 */
#include "platform/ui/Layout.h"

#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace ui {
namespace {

LayoutGroup* groupOf(const scene::Object& object) {
    LayoutGroup* group = object.get<LayoutGroup>();
    return group && group->isEnabled() ? group : nullptr;
}

} // namespace

void Layout::run(Canvas& canvas, core::IVec2 screen) {
    scene::Object& root = canvas.object();
    const float scale = canvas.scaleFor(screen);
    canvas.scale_ = scale;
    root.setLocalPosition({});
    root.setLocalScale({scale, scale, 1});
    // A screen of 1920 by 1080 at scale 2 gives 960 by 540 units, which the root's own scale
    // brings back to the full screen.
    const core::Rect area{{0, 0}, core::Vec2{screen} / scale};
    if (RectTransform* rect = root.get<RectTransform>()) {
        rect->anchorMin_ = rect->anchorMax_ = rect->pivot_ = {0, 0};
        rect->sizeDelta_ = area.size();
        rect->anchoredPosition_ = {};
        rect->rect_ = area;
        rect->placedAt_ = {};
        rect->placed_ = true;
    }
    if (LayoutGroup* group = groupOf(root)) group->arrange(arrangedChildren(root), measure, area);
    for (scene::Object* child : root.children())
        visit(*child, area);
}

std::vector<RectTransform*> Layout::arrangedChildren(const scene::Object& object) {
    std::vector<RectTransform*> children;
    for (scene::Object* child : object.children()) {
        if (!child->isActiveSelf()) continue;
        RectTransform* rect = child->get<RectTransform>();
        const LayoutElement* element = child->get<LayoutElement>();
        if (rect && !(element && element->isEnabled() && element->ignoresLayout())) children.push_back(rect);
    }
    return children;
}

// Later sources win: the object's sizeDelta, then its group's content or else the first enabled
// graphic that names a size, then a LayoutElement. The last works per axis, so a preferred size of
// (80, -1) fixes the width and keeps the measured height.
core::Vec2 Layout::measure(scene::Object& object, float width) {
    core::Vec2 size;
    if (const RectTransform* rect = object.get<RectTransform>()) size = rect->sizeDelta();
    if (const LayoutGroup* group = groupOf(object)) {
        size = group->contentSize(arrangedChildren(object), measure, width);
    } else {
        for (const auto& behaviour : object.behaviours()) {
            auto* graphic = dynamic_cast<Graphic*>(behaviour.get());
            if (!graphic || !graphic->isEnabled()) continue;
            if (const auto wanted = graphic->preferredSize(width)) {
                size = *wanted;
                break;
            }
        }
    }
    if (const LayoutElement* element = object.get<LayoutElement>(); element && element->isEnabled()) {
        const core::Vec2 preferred = element->preferredSize();
        if (preferred.x >= 0) size.x = preferred.x;
        if (preferred.y >= 0) size.y = preferred.y;
    }
    return size;
}

void Layout::visit(scene::Object& object, const core::Rect& parentRect) {
    if (!object.isActiveSelf()) return;
    RectTransform* rect = object.get<RectTransform>();
    LayoutGroup* group = groupOf(object);
    core::Rect own = parentRect;

    if (rect) {
        // Someone moved the object itself: its anchored position follows.
        const core::Vec3 local = object.localPosition();
        // Compares with the place the last pass set, so a move from (100, 50) to (110, 50) adds 10
        // to the anchored x and survives this pass.
        if (rect->placed_ && core::Vec2{local} != core::Vec2{rect->placedAt_})
            rect->anchoredPosition_ += core::Vec2{local} - core::Vec2{rect->placedAt_};

        const core::Vec2 parentSize = parentRect.size();
        const core::Vec2 anchorMin = parentRect.min + rect->anchorMin_ * parentSize;
        const core::Vec2 anchorMax = parentRect.min + rect->anchorMax_ * parentSize;
        if (group && (group->fitsWidth() || group->fitsHeight())) {
            // A width that is itself to be fitted is not known yet, and 0 tells the group so.
            const float width = group->fitsWidth() ? 0 : (anchorMax - anchorMin + rect->sizeDelta_).x;
            const core::Vec2 content = group->contentSize(arrangedChildren(object), measure, width);
            for (int axis = 0; axis < 2; ++axis) {
                // sizeDelta is what the size adds to the anchors' span: content 300 wide over a
                // span of 200 stores 100, which gives 300 again below.
                if (axis == 0 ? group->fitsWidth() : group->fitsHeight())
                    rect->sizeDelta_[axis] = content[axis] - (anchorMax - anchorMin)[axis];
            }
        }
        const core::Vec2 size = anchorMax - anchorMin + rect->sizeDelta_;
        const core::Vec2 pivotAt = anchorMin + (anchorMax - anchorMin) * rect->pivot_ + rect->anchoredPosition_;
        // Relative to the pivot, which is the object's local origin: 100 wide with pivot 0.5 runs
        // from -50 to 50. Children get this rectangle as their parentRect, so their places come
        // out in this object's local space.
        rect->rect_ = {-rect->pivot_ * size, (core::Vec2{1} - rect->pivot_) * size};
        const core::Vec3 placed{pivotAt, local.z};
        object.setLocalPosition(placed);
        rect->placedAt_ = placed;
        rect->placed_ = true;
        own = rect->rect_;
    }

    if (group) group->arrange(arrangedChildren(object), measure, own);
    for (scene::Object* child : object.children())
        visit(*child, own);
}

} // namespace ui
