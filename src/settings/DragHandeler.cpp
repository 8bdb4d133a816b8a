/*
 * Turns the pointer events of its own object into movement of that object's rectangle. Beginning a
 * drag records the object in a static handle shared by all instances, each drag event adds the
 * pointer's movement, and the end clears the handle and logs the final position.
 */
#include "settings/DragHandeler.h"

#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/Object.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace settings {

core::Handle<scene::Object> DragHandeler::itemBeingDragged;

namespace {
const core::ResetOnRestart resetDragged{[] { DragHandeler::itemBeingDragged = nullptr; }};
} // namespace

void DragHandeler::onCreate() {
    auto& events = object().getOrAdd<ui::PointerEvents>();
    events.dragBegan.subscribe(this, &DragHandeler::dragBegan);
    events.dragged.subscribe(this, &DragHandeler::dragged);
    events.dragEnded.subscribe(this, &DragHandeler::dragEnded);
}

void DragHandeler::dragBegan(const ui::PointerEvent&) { itemBeingDragged = &object(); }

// Converts the pointer's present and previous positions to the parent's space and adds their
// difference. Subtracting cancels the parent's offset and keeps its scale: under a parent scaled
// by 2, a move of 10 becomes 5.
void DragHandeler::dragged(const ui::PointerEvent& event) {
    scene::Object* parent = object().parent();
    auto* rect = object().get<ui::RectTransform>();
    if (!parent || !rect) return;
    const core::Vec3 now = parent->pointToLocal({event.position, 0});
    const core::Vec3 before = parent->pointToLocal({event.position - event.delta, 0});
    rect->setAnchoredPosition(rect->anchoredPosition() + core::Vec2{now - before});
}

void DragHandeler::dragEnded(const ui::PointerEvent&) {
    // Cleared before the rectangle is looked up, so the drag ends even on an object without one.
    itemBeingDragged = nullptr;
    if (const auto* rect = object().get<ui::RectTransform>())
        core::logInfo("{} dragged to ({}, {})", object().name(), rect->anchoredPosition().x,
                      rect->anchoredPosition().y);
}

} // namespace settings
