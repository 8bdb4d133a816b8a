/*
 * Turns finger travel on the look pad into steps for the touch look area. Enabling subscribes to
 * the area's drag and drop events, OnDrag adds up the travel and passes on the change since the
 * last step, and both OnDrop and disabling clear the sums so that the next drag starts afresh.
 */
#include "combat/touch/TouchPadScrollRectController.h"

#include "combat/aim/CrosshairController.h"
#include "platform/first_person/TouchLookArea.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"

namespace combat {
namespace {

constexpr float kAtRest = 0.00001f;
// How much of a drag step is kept while the aim assist holds an enemy.
constexpr core::Vec2 kOnEnemy{0.5f, 0.7f};

} // namespace

void TouchPadScrollRectController::onEnable() {
    if (!zr_UITouchLookInst) zr_UITouchLookInst = object().get<first_person::TouchLookArea>();
    if (!zr_UITouchLookInst) return;
    zr_UITouchLookInst->dragged.subscribe(this, &TouchPadScrollRectController::OnDrag);
    zr_UITouchLookInst->dropped.subscribe(this, &TouchPadScrollRectController::OnDrop);
}

void TouchPadScrollRectController::onDisable() {
    if (zr_UITouchLookInst) {
        zr_UITouchLookInst->dragged.unsubscribe(this);
        zr_UITouchLookInst->dropped.unsubscribe(this);
    }
    oldMove = {};
    content_ = {};
}

void TouchPadScrollRectController::OnDrag(core::Vec2 fingerTravel) {
    content_ += fingerTravel;
    const core::Vec2 scaled = content_ * rotationFactor;
    // An oldMove near zero marks the first step. With factors 1 and 0.15, a first travel of (10,
    // 20) scales to (10, 3) and gives a step of zero; a further (4, 0) gives (14, 3) and a step of
    // (4, 0).
    if (std::abs(oldMove.x) < kAtRest && std::abs(oldMove.y) < kAtRest) oldMove = scaled;
    if (!zr_UITouchLookInst) return;
    core::Vec2 delta = scaled - oldMove;
    oldMove = scaled;
    if (crosshairInst && state::GlobalVars.isAutoAimOn && crosshairInst->trackedEnemy()) delta *= kOnEnemy;
    TouchVector = delta;
    zr_UITouchLookInst->makeTouchMove(delta);
}

void TouchPadScrollRectController::OnDrop() {
    oldMove = {};
    content_ = {};
    oldTouchVector = TouchVector;
    TouchVector = {};
    if (zr_UITouchLookInst) zr_UITouchLookInst->makeTouchMove({});
}

} // namespace combat
