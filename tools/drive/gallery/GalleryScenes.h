#pragma once

#include "platform/scene/Registry.h"

// The developers' gallery of the kit: "Gallery" shows every widget, icon and script on pages, and "GalleryMenu" a
// typical full menu screen. Only talmorix-drive registers them; the game never shows them.
namespace drive::gallery {

inline constexpr std::string_view kGalleryScene = "Gallery";
inline constexpr std::string_view kMenuScene = "GalleryMenu";

void registerGalleryScenes(scene::Registry& registry);

} // namespace drive::gallery
