#include "platform/window/Application.h"

namespace window {

void Application::setFocus(bool hasFocus) {
    if (std::exchange(hasFocus_, hasFocus) != hasFocus) focusChanged.raise(hasFocus);
}

} // namespace window
