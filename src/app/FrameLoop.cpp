#include "app/FrameLoop.h"

namespace app {

FrameLoop::FrameLoop(Game& game, render::FrameRenderer& renderer, window::Window& window)
    : game_(game), renderer_(renderer), window_(window) {
    renderer_.drawIntoOwnPicture(window_.sendsPicturesToAServer() && renderer_.drawsOnTheProcessor());
}

void FrameLoop::step(float seconds) {
    game_.runFrame(seconds);
    const render::DrawTarget target{0, window_.drawableSize()};
    if (drawn_) {
        // What the cameras see is gathered on the side thread while this one waits for the rasterizer to finish the
        // last picture and hands it to the window.
        side_.start([&] { renderer_.prepare(game_.world(), target); });
        renderer_.show(target);
        window_.present();
        side_.wait();
    }
    renderer_.draw(game_.world(), target);
    drawn_ = true;
}

} // namespace app
