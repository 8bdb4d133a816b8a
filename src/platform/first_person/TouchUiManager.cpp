/*
 * Drives the touch controls from the fingers on the screen. `controls_` lists the controls that
 * signed on, and `fingers_` maps a finger to the controls it holds, kept up by
 * `TouchControl::setFingerId` through `remember` and `forget`. Once a frame `follow` passes moves
 * and ends on to the holders, and `contribute` then lets the controls add to the input.
 */
#include "platform/first_person/TouchUiManager.h"

#include "platform/first_person/PlayerEventHub.h"
#include "platform/scene/World.h"
#include "platform/window/Application.h"

namespace first_person {

void TouchUiManager::onEnable() {
    InputRegistry::of(world()).addSource(*this, *this);
    if (!Player) Player = world().find<PlayerEventHub>();
    if (auto* application = world().findSystem<window::Application>()) {
        application->focusChanged.subscribe(this, [this](bool hasFocus) {
            if (!hasFocus) releaseAll();
        });
    }
}

void TouchUiManager::onDisable() {
    // Touches end before the source goes. The subscription must go too, as its callback holds
    // `this`.
    releaseAll();
    InputRegistry::of(world()).removeSource(*this);
    if (auto* application = world().findSystem<window::Application>()) application->focusChanged.unsubscribe(this);
}

void TouchUiManager::add(TouchControl& control) {
    // Erasing first drops empty handles and keeps a control from being listed twice.
    std::erase_if(controls_, [&](const auto& entry) { return !entry || entry == &control; });
    controls_.emplace_back(&control);
}

void TouchUiManager::remove(TouchControl& control) {
    std::erase_if(controls_, [&](const auto& entry) { return !entry || entry == &control; });
}

void TouchUiManager::remember(TouchControl& control, input::FingerId finger) {
    auto& held = fingers_[finger];
    if (std::ranges::find(held, core::Handle<TouchControl>{&control}) == held.end()) held.emplace_back(&control);
}

void TouchUiManager::forget(TouchControl& control, input::FingerId finger) {
    const auto found = fingers_.find(finger);
    if (found == fingers_.end()) return;
    std::erase_if(found->second, [&](const auto& entry) { return !entry || entry == &control; });
    if (found->second.empty()) fingers_.erase(found);
}

std::vector<TouchControl*> TouchUiManager::controlsOf(input::FingerId finger) const {
    std::vector<TouchControl*> held;
    if (const auto found = fingers_.find(finger); found != fingers_.end()) {
        for (const auto& control : found->second)
            if (control) held.push_back(control);
    }
    return held;
}

std::vector<TouchControl*> TouchUiManager::controls() const {
    std::vector<TouchControl*> list;
    for (const auto& control : controls_)
        if (control) list.push_back(control);
    return list;
}

int TouchUiManager::heldCount() const {
    return static_cast<int>(std::ranges::count_if(controls(), [](const TouchControl* c) { return c->isHeld(); }));
}

void TouchUiManager::begin(TouchControl& control, const Touch& touch) {
    // Catching up first ends touches whose finger has gone, so that a control freed this frame can
    // take the new finger; a held button or stick would turn it away.
    follow();
    control.TouchesBegan(touch);
}

void TouchUiManager::releaseAll() {
    for (TouchControl* control : controls()) {
        if (control->isHeld()) control->TouchesFinished({control->fingerId(), {}, {}});
        // A control that keeps its finger past the touch's end (a release button) lets go now.
        control->setFingerId(-1);
    }
    fingers_.clear();
}

void TouchUiManager::follow() {
    const int frame = time().frame();
    if (followedFrame_ == frame) return;
    // Marked before the work, so that `begin` and `contribute` in one frame, or a handler calling
    // back, follow the fingers once.
    followedFrame_ = frame;
    // A control that kept its finger past the touch's end, so that the input could ask for the release once, lets
    // go a frame later: a finger that is gone holds nothing.
    for (const auto& [control, finger] : std::exchange(lingering_, {})) {
        // The finger is compared because another one may have taken the control since.
        if (control && control->fingerId() == finger) control->setFingerId(-1);
    }
    const auto* input = world().findSystem<input::Input>();
    // A copy, because ending a touch calls `forget`, which erases from `fingers_` during the walk.
    const auto held = fingers_;
    for (const auto& [finger, controls] : held) {
        const input::Finger* found = nullptr;
        if (input) {
            for (const input::Finger& candidate : input->fingers())
                if (candidate.id == finger) found = &candidate;
        }
        const Touch touch{finger, found ? found->position : core::Vec2{}, found ? found->delta : core::Vec2{}};
        for (const auto& control : controls) {
            if (!control) continue;
            // A finger missing from the input ends its touch with a zero position, as does every
            // finger when there is no input system; a leaving one still brings its own.
            if (!found || found->isLeaving()) {
                control->TouchesFinished(touch);
                // The handler may have destroyed the control, so the handle is tested again.
                if (control && control->fingerId() == finger) lingering_.emplace_back(control, finger);
            } else if (found->phase == input::Finger::Phase::Held) {
                control->TouchesMoved(touch);
            }
        }
    }
}

void TouchUiManager::contribute(PlayerInput& input) {
    // Fingers are followed first, so that a move stick, for one, reports this frame's thumb.
    follow();
    for (TouchControl* control : controls()) {
        if (control->isActiveAndEnabled()) control->contribute(input);
    }
}

} // namespace first_person
