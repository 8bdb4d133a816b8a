#pragma once

#include "platform/scene/Object.h"
#include "settings/CrosshairStyles.h"

// Draws a crosshair under a UI object: one child per element of the style, centred on the holder, in canvas units.
// The editor's preview and the match's crosshair draw through this, so both look alike; a holder scaled up shows the
// same crosshair larger. Redrawing reuses the children.
namespace settings {

class CrosshairPreview {
public:
    static void draw(scene::Object& holder, const CrosshairSettings& settings);
    static void paint(scene::Object& holder, core::Color color);
};

} // namespace settings
