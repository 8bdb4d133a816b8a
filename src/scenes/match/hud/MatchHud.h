#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/World.h"

// The fight's screen over a player built by `scenes::match::player::buildPlayer`, as the "RootUI" canvas (1280 x 720
// reference): the look pad over the right of the screen, the floating move stick on the left, the round touch
// buttons of the fight (fire, jump, crouch, reload, scope, next, drop, swap), the crosshair, the pain overlay, the
// kill feed, the menu switcher, the health and ammunition readouts, and the line where pick-ups speak ("HUDText").
namespace scenes::match::hud {

// Returns the canvas's object.
scene::Object& buildHud(scene::World& world, scene::Object& player);

} // namespace scenes::match::hud
