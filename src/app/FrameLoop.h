#pragma once

#include "app/Game.h"
#include "platform/core/SideThread.h"
#include "platform/render/FrameRenderer.h"
#include "platform/window/Window.h"

namespace app {

// The frames of a game in a window. The rasterizer draws one frame's picture while the game's next update runs: a
// frame is handed to the device as soon as it is drawn, and shown after the next update, while a side thread gathers
// what the next picture's cameras see. A picture so shows one update later, and the processor and the rasterizer
// work at the same time instead of by turns.
//
// Where a software renderer sends each picture to a display server, frames are drawn into the renderer's own picture
// and copied into the window just before they are shown: the server then takes in one picture while the next is
// drawn, instead of the next waiting for it.
class FrameLoop {
public:
    FrameLoop(Game& game, render::FrameRenderer& renderer, window::Window& window);

    // Runs the game for `seconds`, shows the picture drawn last, then draws this frame's.
    void step(float seconds);

private:
    Game& game_;
    render::FrameRenderer& renderer_;
    window::Window& window_;
    bool drawn_ = false; // A picture waits to be shown.
    core::SideThread side_;
};

} // namespace app
