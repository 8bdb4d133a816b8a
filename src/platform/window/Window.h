#pragma once

#include "platform/input/Input.h"
#include "platform/window/Application.h"

#include <memory>
#include <string>

namespace window {

struct WindowOptions {
    std::string title;
    core::IVec2 size{1280, 720}; // Of the window's inside, in pixels; ignored in full screen.
    bool fullscreen = false;
};

// The desktop window with its OpenGL ES 3.0 context, and the road from the system's events into the Application and
// the Input. Touches are fingers by id; a free mouse is one more finger; a captured mouse moves the view. It lives on
// the main thread, and its context is current there from opening to closing.
class Window {
public:
    // Null, with the reason as a sentence's end in `why`, where there is no display or no OpenGL ES 3.0 on it.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& why);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Reports what happened since the last call, then follows the game's wishes: mouse capture, text entry, links.
    void handleEvents(Application& application, input::Input& input);

    // Minimised or sent to the background: the game stands still until it returns.
    bool isPaused() const { return paused_; }

    // Sleeps until something happens or the time has passed.
    void waitForEvents(int milliseconds);

    // Of the framebuffer, in pixels; the same as the screen size that the Application reports.
    core::IVec2 drawableSize() const;

    // Shows the frame drawn into framebuffer 0.
    void present();

    // Whether the window is on a display server that a software renderer sends each picture to, pixel by pixel, to
    // be shown: an X server. The server then takes a picture in while the next is drawn.
    bool sendsPicturesToAServer() const;

private:
    struct Sdl;
    explicit Window(std::unique_ptr<Sdl> sdl);

    void handleMouse(const void* event, input::Input& input, bool captured);

    std::unique_ptr<Sdl> sdl_;
    bool paused_ = false;
    bool mouseDown_ = false;
    bool captured_ = false;
    bool typing_ = false;
};

// The finger id of a free mouse: touch ids are never negative.
inline constexpr input::FingerId kMouseFinger = -1;

} // namespace window
