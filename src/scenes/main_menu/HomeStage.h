#pragma once

#include "platform/render/Camera.h"
#include "platform/scene/World.h"

// The lit stage of the home page, in the world below the menus: a round platform with a rim light's ring, a rifle
// standing on its stock at the front, and the place where the soldier stands beside it. Its camera is shown only
// through the home page's view.
namespace scenes::main_menu {

struct HomeStageParts {
    scene::Object& stage;       // Shown while the home page is.
    scene::Object& soldierSlot; // Where the player's soldier will stand.
    render::Camera& camera;
};

HomeStageParts homeStage(scene::World& world);

} // namespace scenes::main_menu
