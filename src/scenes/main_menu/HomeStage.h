#pragma once

#include "platform/render/Camera.h"
#include "platform/scene/World.h"

// The lit stage of the home page, in the world below the menus: a round platform with a rim light's ring, and on it
// a soldier of the player's side holding the player's own rifle in its skin; while a promotion runs, the promotion's
// model stands there instead, the same soldier with the rifle in the Special tier's skin. Its camera is shown only
// through the home page's view.
namespace scenes::main_menu {

struct HomeStageParts {
    scene::Object& stage;         // Shown while the home page is.
    scene::Object& soldierSlot;   // Holds the player's soldier.
    scene::Object& promotionSlot; // Holds the promotion's model, made when first shown.
    render::Camera& camera;
};

HomeStageParts homeStage(scene::World& world);

} // namespace scenes::main_menu
