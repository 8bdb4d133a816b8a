#pragma once

#include "platform/scene/Object.h"

// The sniper scope's picture over the whole HUD: a round lens of the screen's height with a fine duplex reticle
// (thin in the middle, thick toward the rim), a soft dark rim, and black beyond the lens out to the screen's edges.
// Its animator ("animations/scope/scope.json") bobs the lens while the player walks. It is built hidden; the crosshair
// control shows it while the scope is up. It takes no touches.
namespace scenes::match::hud {

// Returns the overlay's object, a child of the canvas named "CrosshairSniper".
scene::Object& buildScopeOverlay(scene::Object& canvas);

} // namespace scenes::match::hud
