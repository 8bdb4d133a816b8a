#pragma once

#include "app/Game.h"
#include "platform/render/FrameRenderer.h"
#include "platform/window/Window.h"

namespace app {

// The frames of a game in a window. The rasterizer draws one frame's picture while the game's next update runs: a
// frame is handed to the device as soon as it is drawn, and shown after the next update and after the renderer has
// gathered what the next picture's cameras see. A picture so shows one update later, and the processor and the
// rasterizer work at the same time instead of by turns.
class FrameLoop {
public:
    FrameLoop(Game& game, render::FrameRenderer& renderer, window::Window& window)
        : game_(game), renderer_(renderer), window_(window) {}

    // Runs the game for `seconds`, shows the picture drawn last, then draws this frame's.
    void step(float seconds);

private:
    Game& game_;
    render::FrameRenderer& renderer_;
    window::Window& window_;
    bool drawn_ = false; // A picture waits to be shown.
};

} // namespace app
