#include "app/FrameLoop.h"

namespace app {

void FrameLoop::step(float seconds) {
    game_.runFrame(seconds);
    if (drawn_) window_.present();
    renderer_.draw(game_.world(), {0, window_.drawableSize()});
    drawn_ = true;
}

} // namespace app
