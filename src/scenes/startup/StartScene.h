#pragma once

#include "platform/scene/World.h"

namespace scenes::startup {

// The height of the emblem and word mark on the start and splash screens, in canvas units.
inline constexpr float kLogoHeight = 260;

// The first scene, which holds what lives for the whole run, and asks for the splash a second later.
void buildStartScene(scene::World& world);

// The splash, which leads to the privacy terms, the language chooser or the main menu.
void buildSplashScreenMenu(scene::World& world);

// The graphics benchmark: it measures the frame rate for 8 s, stores the quality level it picked and goes on to the
// main menu. No flow of the game enters it; a developer does, by its name.
void buildGraphicsBenchmark(scene::World& world);

} // namespace scenes::startup
