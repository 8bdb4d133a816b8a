#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/World.h"

// The fight's screen over a player built by `scenes::match::player::buildPlayer` (1280 x 720 reference): the look pad
// over the right of the screen, the move stick on the left, the round touch buttons of the fight (fire, the second
// fire, jump, crouch, run, reload, scope, grenade, next, drop, swap), the crosshair, the pain overlay, the health and
// ammunition readouts, and the line where pick-ups speak ("HUDText").
//
// The buttons that the layout editor knows are placed by the stored layout each time the controls show, the stick is
// fixed or floating as stored, and the look pad turns by the stored sensitivities.
namespace scenes::match::hud {

// The controls on their own object "FightControls", filling `screen`, which lies on a canvas; returns that object.
scene::Object& addFightControls(scene::Object& screen, scene::Object& player);

// A screen of its own for a range: the "RootUI" canvas with the controls, the kill feed and the menu switcher.
// Returns the canvas's object.
scene::Object& buildHud(scene::World& world, scene::Object& player);

} // namespace scenes::match::hud
