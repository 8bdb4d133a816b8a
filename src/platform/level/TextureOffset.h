#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

#include "platform/render/Renderer.h"

// Slides the main texture of its object's own material along u as game time passes, so that water ripples flow. The
// material becomes the renderer's own when it starts, so the other surfaces that shared it stay still.
namespace level {

class TextureOffset : public scene::Behaviour {
public:
    float scrollSpeed = 0.5f;            // Texture widths a second.
    core::Handle<render::Renderer> rend; // Found when it starts.

protected:
    void onStart() override;
    void onUpdate() override;
};

} // namespace level
