/*
 * Opens an OpenGL ES 3.0 context through EGL without a window, and gives it a framebuffer of its
 * own to draw into. Both create functions lead to make(), which goes from display to
 * configuration, context, surface and making current. A step that ends the attempt writes its
 * reason to `why` and returns null. The framebuffer objects come last, because GL calls need a
 * current context, and resize() gives them their storage.
 */
#include "platform/render/OffscreenContext.h"

#include "platform/render/device/Gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
#include <vector>

namespace render {

// Owns the handles that make() gathers. Each starts at EGL's "none" value, so the destructor can
// run after any step has failed and releases just what exists by then.
struct OffscreenContext::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;

    ~Egl() {
        if (display == EGL_NO_DISPLAY) return;
        // EGL puts off destroying a context or surface while it is current, so both are let go
        // first.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        // The display stays initialised for the next context: drivers are slow to load, and some lose memory each
        // time they are unloaded.
    }
};

namespace {

// A display without a window system: the driver's surfaceless platform where it has one, otherwise the default
// display with a small pixel buffer.
EGLDisplay openDisplay(bool& surfaceless) {
    // Without a display this asks for the client extensions. A driver that has no such list
    // returns null, from which a string_view must not be built.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    const std::string_view known = extensions ? extensions : "";
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // eglGetProcAddress may return a pointer even for a function the driver does not support, so
    // the extension's name has to be present as well.
    if (getPlatformDisplay && known.find("EGL_MESA_platform_surfaceless") != std::string_view::npos) {
        EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) {
            surfaceless = true;
            return display;
        }
    }
    // Also reached when the surfaceless display exists but fails to initialise; the caller then
    // knows that it needs a pixel buffer.
    surfaceless = false;
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    return EGL_NO_DISPLAY;
}

// The configuration whose pixels are exactly `format`, among those that have pixel buffers.
EGLConfig configLike(EGLDisplay display, const SurfaceFormat& format) {
    const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_NONE};
    EGLint count = 0;
    // With no array to fill, this call only counts the matches, which sizes the vector for the
    // second call.
    if (!eglChooseConfig(display, wanted, nullptr, 0, &count) || count == 0) return nullptr;
    std::vector<EGLConfig> configs(static_cast<std::size_t>(count));
    eglChooseConfig(display, wanted, configs.data(), count, &count);
    const auto value = [&](EGLConfig config, EGLint attribute) {
        EGLint result = 0;
        eglGetConfigAttrib(display, config, attribute, &result);
        return result;
    };
    // eglChooseConfig treats sizes as minimums, so asking it for 8 red bits could bring back 10.
    // Comparing the sizes of each configuration is what makes the match exact.
    for (EGLConfig config : configs) {
        const SurfaceFormat offered{value(config, EGL_RED_SIZE),   value(config, EGL_GREEN_SIZE),
                                    value(config, EGL_BLUE_SIZE),  value(config, EGL_ALPHA_SIZE),
                                    value(config, EGL_DEPTH_SIZE), value(config, EGL_STENCIL_SIZE),
                                    value(config, EGL_SAMPLES)};
        if (offered == format) return config;
    }
    return nullptr;
}

} // namespace

// Needs a current context, and describes the framebuffer that is bound for drawing at the time of
// the call.
SurfaceFormat SurfaceFormat::ofCurrent() {
    SurfaceFormat format;
    glGetIntegerv(GL_RED_BITS, &format.red);
    glGetIntegerv(GL_GREEN_BITS, &format.green);
    glGetIntegerv(GL_BLUE_BITS, &format.blue);
    glGetIntegerv(GL_ALPHA_BITS, &format.alpha);
    glGetIntegerv(GL_DEPTH_BITS, &format.depth);
    glGetIntegerv(GL_STENCIL_BITS, &format.stencil);
    glGetIntegerv(GL_SAMPLES, &format.samples);
    return format;
}

std::unique_ptr<OffscreenContext> OffscreenContext::create(core::IVec2 size, std::string& why) {
    return make(size, nullptr, why);
}

std::unique_ptr<OffscreenContext> OffscreenContext::createWithSurface(core::IVec2 size, const SurfaceFormat& format,
                                                                      std::string& why) {
    return make(size, &format, why);
}

std::unique_ptr<OffscreenContext> OffscreenContext::make(core::IVec2 size, const SurfaceFormat* format,
                                                         std::string& why) {
    auto egl = std::make_unique<Egl>();
    bool surfaceless = false;
    egl->display = openDisplay(surfaceless);
    if (egl->display == EGL_NO_DISPLAY) {
        why = "no EGL display can be opened";
        return nullptr;
    }
    // eglCreateContext makes a context for the API bound on this thread, so this has to come
    // before it.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        why = "the EGL driver has no OpenGL ES";
        return nullptr;
    }
    // Left out, EGL_SURFACE_TYPE would default to window support, which a display without windows
    // may not offer; passing 0 asks for no kind of surface.
    const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE,
                             surfaceless ? 0 : EGL_PBUFFER_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (format) {
        config = configLike(egl->display, *format);
        if (!config) {
            why = "the EGL driver offers no pixel buffer in that format";
            return nullptr;
        }
    } else if (!eglChooseConfig(egl->display, wanted, &config, 1, &count) || count == 0) {
        why = "the EGL driver offers no OpenGL ES 3.0 configuration";
        return nullptr;
    }
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    egl->context = eglCreateContext(egl->display, config, EGL_NO_CONTEXT, version);
    if (egl->context == EGL_NO_CONTEXT) {
        why = "the EGL driver cannot make an OpenGL ES 3.0 context";
        return nullptr;
    }
    if (format) {
        // A size below 1 is raised to 1 on its axis, so (0, 720) gives a buffer of 1 by 720.
        const EGLint pixels[] = {EGL_WIDTH, std::max(size.x, 1), EGL_HEIGHT, std::max(size.y, 1), EGL_NONE};
        egl->surface = eglCreatePbufferSurface(egl->display, config, pixels);
        if (egl->surface == EGL_NO_SURFACE) {
            why = "the EGL driver cannot make a pixel buffer in that format";
            return nullptr;
        }
    } else if (!surfaceless) {
        // One pixel is enough: this buffer only gives the context a surface to be current with,
        // while drawing goes to the framebuffer object.
        const EGLint pixels[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        egl->surface = eglCreatePbufferSurface(egl->display, config, pixels);
    }
    if (!eglMakeCurrent(egl->display, egl->surface, egl->surface, egl->context)) {
        why = "the OpenGL ES context cannot be made current";
        return nullptr;
    }
    return std::unique_ptr<OffscreenContext>{new OffscreenContext{std::move(egl), size}};
}

OffscreenContext::OffscreenContext(std::unique_ptr<Egl> egl, core::IVec2 size) : egl_(std::move(egl)) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
    resize(size);
}

// The body runs before egl_ is destroyed, so the context still exists here. It must also be the
// current one, since GL deletes these names from whichever context is current.
OffscreenContext::~OffscreenContext() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
}

// Gives the same two renderbuffers new storage, so their old contents are lost. The framebuffer is
// left bound, and drawing that follows lands in it.
void OffscreenContext::resize(core::IVec2 size) {
    size_ = glm::max(size, core::IVec2{1, 1});
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size_.x, size_.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size_.x, size_.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

} // namespace render
