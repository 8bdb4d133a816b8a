#pragma once

#include "platform/core/Color.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Object.h"

namespace render {

// What a camera does to its part of the picture before it draws.
enum class ClearFlags {
    Sky,        // The gradient sky with its clouds, behind everything.
    SolidColor, // The background colour.
    DepthOnly,  // Keeps what earlier cameras drew, and draws over it: the weapon in hand over the world.
    Nothing,
};

inline constexpr std::string_view kMainCameraTag = "MainCamera";

// Sees along its object's forward axis (z) with y up. Cameras draw in rising `depth`, those with a target first; each
// draws only the objects whose layer is in its mask.
class Camera : public scene::Behaviour {
public:
    float fieldOfView = 60; // Vertical, in degrees.
    float nearClip = 0.1f;  // In metres.
    float farClip = 400;
    scene::LayerMask cullingMask = scene::kAllLayers;
    float depth = 0;
    ClearFlags clearFlags = ClearFlags::Sky;
    core::Color background = core::Color::fromHex(0x0E141B);

    // The part of the target it fills, in 0..1 from the bottom left.
    core::Rect viewport{{0, 0}, {1, 1}};

    // Null for the screen.
    RenderTexturePtr target;

    // A camera that the UI places between its layers through an Overlay batch, and that draws nowhere else.
    bool onlyInOverlay = false;

    // The enabled camera tagged "MainCamera" with the lowest depth, or null.
    static Camera* main();

    core::Mat4 viewMatrix() const;
    core::Mat4 projectionMatrix(float aspect) const;

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace render
