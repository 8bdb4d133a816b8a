#include "platform/window/Window.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <limits>
#include <optional>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <sys/socket.h>
#endif

namespace window {

struct Window::Sdl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~Sdl() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// The display's connection, where the window is on an X server.
std::optional<int> x11ConnectionOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return ConnectionNumber(info.info.x11.display);
}
#endif

// A software renderer shows a picture by sending all its pixels to the X server over the display's connection. By
// default that connection buffers a small part of a picture, so showing one waits until the server has read almost
// all of it; with room for a whole picture it returns at once, and the server takes the picture in while the game
// goes on with the next frame. The system may grant less than is asked, which only leaves the wait as it was.
void makeRoomForPictures(SDL_Window* window, core::IVec2 size) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const std::optional<int> connection = x11ConnectionOf(window);
    if (!connection) return;
    const long picture = static_cast<long>(size.x) * size.y * 4;
    int room = 0;
    socklen_t length = sizeof room;
    // The system reports twice what was asked, as it counts its own overhead in.
    if (getsockopt(*connection, SOL_SOCKET, SO_SNDBUF, &room, &length) == 0 && room / 2 >= picture) return;
    const int wanted = static_cast<int>(std::min<long>(picture, std::numeric_limits<int>::max() / 2));
    setsockopt(*connection, SOL_SOCKET, SO_SNDBUF, &wanted, sizeof wanted);
#else
    (void)window;
    (void)size;
#endif
}

std::optional<input::Key> keyOf(SDL_Scancode code) {
    using input::Key;
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    switch (code) {
    case SDL_SCANCODE_0: return Key::Digit0;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape; // The second is a phone's back button.
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return Key::Shift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return Key::Ctrl;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    default: return std::nullopt;
    }
}

} // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& why) {
    // SDL's own drawing of mouse events from touches, and of touches from the mouse, would count each press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // On X11 the context comes from EGL, as on a phone, rather than from GLX.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = fmt::format("there is no display to open a window on ({})", SDL_GetError());
        return nullptr;
    }
    auto sdl = std::make_unique<Sdl>();
    // These drivers stand in where there is no screen: a window there would be seen by nobody.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        why = "there is no display to open a window on";
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
    sdl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.size.x, options.size.y, flags);
    if (!sdl->window) {
        why = fmt::format("the window cannot be opened ({})", SDL_GetError());
        return nullptr;
    }
    sdl->context = SDL_GL_CreateContext(sdl->window);
    if (!sdl->context) {
        why = fmt::format("this display has no OpenGL ES 3.0 ({})", SDL_GetError());
        return nullptr;
    }
    // The game keeps its own frame cap, and a measurement runs uncapped.
    SDL_GL_SetSwapInterval(0);
    SDL_StopTextInput();
    auto window = std::unique_ptr<Window>{new Window{std::move(sdl)}};
    makeRoomForPictures(window->sdl_->window, window->drawableSize());
    return window;
}

Window::Window(std::unique_ptr<Sdl> sdl) : sdl_(std::move(sdl)) {}
Window::~Window() = default;

core::IVec2 Window::drawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(sdl_->window, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

void Window::present() { SDL_GL_SwapWindow(sdl_->window); }

bool Window::sendsPicturesToAServer() const {
#if defined(SDL_VIDEO_DRIVER_X11)
    return x11ConnectionOf(sdl_->window).has_value();
#else
    return false;
#endif
}

void Window::waitForEvents(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

void Window::handleMouse(const void* raw, input::Input& input, bool captured) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(sdl_->window, &windowWidth, &windowHeight);
    const core::Vec2 scale =
        core::Vec2{drawableSize()} / core::Vec2{std::max(windowWidth, 1), std::max(windowHeight, 1)};
    const auto pixels = [&](int x, int y) {
        return core::Vec2{static_cast<float>(x) * scale.x, static_cast<float>(windowHeight - y) * scale.y};
    };
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (captured) {
            input.mouseMoved(
                {static_cast<float>(event.motion.xrel) * scale.x, -static_cast<float>(event.motion.yrel) * scale.y});
        } else if (mouseDown_) {
            input.fingerMoved(kMouseFinger, pixels(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        if (captured) {
            if (event.button.button == SDL_BUTTON_LEFT) input.keyChanged(input::Key::MouseLeft, down);
            if (event.button.button == SDL_BUTTON_RIGHT) input.keyChanged(input::Key::MouseRight, down);
        } else if (event.button.button == SDL_BUTTON_LEFT && down != mouseDown_) {
            mouseDown_ = down;
            if (down) {
                input.fingerDown(kMouseFinger, pixels(event.button.x, event.button.y));
            } else {
                input.fingerUp(kMouseFinger);
            }
        }
        break;
    }
    case SDL_MOUSEWHEEL: input.wheelTurned(event.wheel.preciseY); break;
    default: break;
    }
}

void Window::handleEvents(Application& application, input::Input& input) {
    const core::Vec2 size{drawableSize()};
    const auto loseFocus = [&] {
        application.setFocus(false);
        input.releaseAll();
        mouseDown_ = false;
    };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            // Closing the window, or being told to end, leaves the game as going to the background does.
            loseFocus();
            application.quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            paused_ = true;
            loseFocus();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            paused_ = false;
            application.setFocus(true);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST: loseFocus(); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: application.setFocus(true); break;
            case SDL_WINDOWEVENT_MINIMIZED:
                paused_ = true;
                loseFocus();
                break;
            case SDL_WINDOWEVENT_RESTORED: paused_ = false; break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                application.setScreenSize(drawableSize());
                makeRoomForPictures(sdl_->window, drawableSize());
                break;
            default: break;
            }
            break;
        case SDL_FINGERDOWN:
            input.fingerDown(event.tfinger.fingerId, {event.tfinger.x * size.x, (1 - event.tfinger.y) * size.y});
            break;
        case SDL_FINGERMOTION:
            input.fingerMoved(event.tfinger.fingerId, {event.tfinger.x * size.x, (1 - event.tfinger.y) * size.y});
            break;
        case SDL_FINGERUP: input.fingerUp(event.tfinger.fingerId); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) break;
            if (const std::optional<input::Key> key = keyOf(event.key.keysym.scancode))
                input.keyChanged(*key, event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT: input.textTyped(event.text.text); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            if (event.motion.which != SDL_TOUCH_MOUSEID) handleMouse(&event, input, captured_);
            break;
        default: break;
        }
    }

    if (input.wantsMouseCaptured != captured_) {
        captured_ = input.wantsMouseCaptured;
        if (captured_ && mouseDown_) {
            input.fingerUp(kMouseFinger);
            mouseDown_ = false;
        }
        SDL_SetRelativeMouseMode(captured_ ? SDL_TRUE : SDL_FALSE);
    }
    if (input.wantsTextEntry != typing_) {
        typing_ = input.wantsTextEntry;
        if (typing_) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    for (const std::string& link : application.takeLinks()) {
        if (SDL_OpenURL(link.c_str()) != 0) core::logWarning("The link {} cannot be opened: {}", link, SDL_GetError());
    }
}

} // namespace window
