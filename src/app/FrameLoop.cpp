#include "app/FrameLoop.h"

namespace app {

void FrameLoop::step(float seconds) {
    game_.runFrame(seconds);
    const render::DrawTarget target{0, window_.drawableSize()};
    // What the cameras see is gathered while the rasterizer finishes the last picture, which showing it waits for.
    renderer_.prepare(game_.world(), target);
    if (drawn_) window_.present();
    renderer_.draw(game_.world(), target);
    drawn_ = true;
}

} // namespace app
