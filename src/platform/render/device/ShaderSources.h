#pragma once

#include <string_view>

// The GLSL ES 3.00 sources of every program. Surfaces take one of a few variants of the surface program, chosen by
// defines: SKINNED, LIGHTMAP, STICKERS and UNLIT.
namespace render::device::shaders {

extern const std::string_view kSurfaceVertex;
extern const std::string_view kSurfaceFragment;
extern const std::string_view kSkyVertex;
extern const std::string_view kSkyFragment;
extern const std::string_view kEffectVertex;
extern const std::string_view kEffectFragment;
extern const std::string_view kOverlayVertex;
extern const std::string_view kOverlayFragment;
extern const std::string_view kFillVertex;
extern const std::string_view kFillFragment;

} // namespace render::device::shaders
