/*
 * Adds the holding finger's travel in this frame to the look input, turned into degrees and scaled
 * by what the game's two callbacks say.
 */
#include "platform/first_person/TouchLookPad.h"

#include "platform/scene/World.h"
#include "platform/window/Application.h"

namespace first_person {

void TouchLookPad::TouchesBegan(const Touch& touch) {
    if (!isHeld()) TouchControl::TouchesBegan(touch);
}

void TouchLookPad::contribute(PlayerInput& input) {
    if (!isHeld()) return;
    const auto* fingers = world().findSystem<input::Input>();
    const auto* application = world().findSystem<window::Application>();
    if (!fingers || !application || application->screenSize().x <= 0) return;
    const core::Vec2 scale = (overTarget && overTarget() ? targetSlowdown : core::Vec2{1, 1}) *
                             (extraScale ? extraScale() : core::Vec2{1, 1});
    for (const input::Finger& finger : fingers->fingers()) {
        if (finger.id != fingerId() || finger.phase != input::Finger::Phase::Held) continue;
        // A width of 1000 pixels gives 0.2 degrees a pixel, so 10 pixels turn 2 degrees sideways
        // but 1.6 up or down, where the width is the measure too.
        const float perPixel = degreesPerScreenWidth / static_cast<float>(application->screenSize().x);
        input.look += core::Vec2{finger.delta.x * perPixel, finger.delta.y * perPixel * verticalShare} * scale;
    }
}

} // namespace first_person
