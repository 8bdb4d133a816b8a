#include "platform/render/FrameRenderer.h"

#include "platform/core/Strings.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/StaticBatches.h"
#include "platform/render/device/Clouds.h"
#include "platform/render/device/DepthSlice.h"
#include "platform/render/device/DrawList.h"
#include "platform/render/device/EffectPass.h"
#include "platform/render/device/MeshCache.h"
#include "platform/render/device/OverlayPass.h"
#include "platform/render/device/ProgramSet.h"
#include "platform/render/device/RenderTargets.h"
#include "platform/render/device/ScenePicture.h"
#include "platform/render/device/StateSamples.h"
#include "platform/render/device/SurfacePass.h"
#include "platform/render/device/TextureCache.h"

#include <glm/gtc/type_ptr.hpp>

#include <atomic>
#include <chrono>
#include <thread>

namespace render {

using device::Program;
using device::Uniform;

namespace {

// What a camera of the picture sees, collected ahead of its drawing.
struct Collected {
    device::DrawList surfaces;
    EffectGeometry effects;
};

} // namespace

// What the renderer keeps on the device between frames, and the passes that draw a camera's picture with it.
struct FrameRenderer::Device {
    device::TextureCache textures;
    device::MeshCache meshes;
    device::ProgramSet programs;
    device::RenderTargets renderTargets{textures};
    device::ScenePicture scenePicture;
    device::ScenePicture ownPicture; // The whole frame's, where it is drawn apart from the target.
    bool drawsOwnPicture = false;
    bool ownPictureDrawn = false;
    bool onTheProcessor = false;
    device::DrawList drawList;
    device::SurfacePass surfaces;
    device::EffectPass effects;
    device::OverlayPass overlay;
    TexturePtr clouds = device::makeCloudTexture();
    TexturePtr checker = device::makeCheckerTexture();
    GLuint emptyVertexArray = 0;
    int mostSamples = 0;

    std::vector<StaticBatch> staticBatches;
    std::uint32_t staticRevision = ~0u;
    const Graphics* staticOwner = nullptr;

    std::vector<Camera*> cameras;
    std::vector<Camera*> sceneCameras; // Those that draw into the frame's own picture, in order.
    // What each of the scene cameras sees, collected ahead of the drawing; at least one for each camera.
    std::vector<std::unique_ptr<Collected>> sceneCollected;
    // The frame whose scene cameras' lists are collected, if it is this one, and the size they were collected for.
    std::uint64_t preparedFrame = 0;
    core::IVec2 preparedSize;

    std::uint64_t frame = 1;
    FrameStats stats;
    float cameraAlpha = 1;

    GLuint warmUpFramebuffer = 0;
    GLuint warmUpColor = 0;
    std::size_t warmed = 0; // Of the programs in the order of warming up.

    Device();
    ~Device();

    // Compiles the program of that number in the order of warming up and draws with it once into a small framebuffer
    // of its own; then the window's framebuffer is bound again.
    void warmUp(std::size_t index);
    void warmUpNext() { warmUp(warmed++); }
    // Draws the state sample of that number into the bound framebuffer of that size.
    void drawSample(std::size_t index, core::IVec2 size);
    std::unique_ptr<device::StateSamples> samples;

    // Collects what the scene cameras see: the processor's share of the frame, which touches no device state.
    void prepare(Graphics& graphics, DrawTarget target);
    core::IVec2 sceneSizeOf(const Graphics& graphics, DrawTarget target) const;
    core::Mat4 viewProjectionOf(const Camera& camera, core::IVec2 area, bool flipY) const;

    // Draws what the camera sees, from what was collected already when that is given.
    void drawCamera(Graphics& graphics, Camera& camera, core::IVec2 area, bool flipY, device::DepthSlice slice = {},
                    Collected* collected = nullptr);
    void drawSky(const Graphics& graphics, const core::Mat4& viewProjection);
    // Draws with the program a single triangle that its vertex shader places, from no vertices.
    void drawBareTriangle(const Program& program);
};

FrameRenderer::Device::Device() {
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    onTheProcessor = std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                                         [&](std::string_view software) { return core::contains(renderer, software); });
    glGenVertexArrays(1, &emptyVertexArray);
    glFrontFace(GL_CW);
}

FrameRenderer::Device::~Device() {
    glDeleteVertexArrays(1, &emptyVertexArray);
    glDeleteFramebuffers(1, &warmUpFramebuffer);
    glDeleteRenderbuffers(1, &warmUpColor);
}

void FrameRenderer::Device::warmUp(std::size_t index) {
    if (index >= device::ProgramSet::warmUpCount()) return;
    if (!warmUpFramebuffer) {
        glGenFramebuffers(1, &warmUpFramebuffer);
        glGenRenderbuffers(1, &warmUpColor);
        glBindRenderbuffer(GL_RENDERBUFFER, warmUpColor);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 4, 4);
        glBindFramebuffer(GL_FRAMEBUFFER, warmUpFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, warmUpColor);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, warmUpFramebuffer);
    glViewport(0, 0, 4, 4);
    // The same state in every context, since a drawer may keep what it compiles by the state it was drawn in.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    // A drawer compiles the last of a program at its first draw, so each one draws a triangle here.
    drawBareTriangle(programs.warmUpProgram(index));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameRenderer::Device::drawSample(std::size_t index, core::IVec2 size) {
    if (!samples) samples = std::make_unique<device::StateSamples>();
    samples->draw(
        index, size,
        {programs, textures, meshes, surfaces, overlay,
         [this](const Graphics& graphics, const core::Mat4& viewProjection) { drawSky(graphics, viewProjection); }});
}

// The threads that compile every program, each in a context of its own, marking those they have finished. Each is
// finished (drawn with and waited for) before it is marked, so that the driver has it by the time the frames ask for
// it. Then they draw the state samples into a surface in the format that frames are drawn into (the window's, or one
// like the renderer's own picture, which is then copied once into a surface in the window's format), which leaves in
// the driver's cache the code that the first frames of each screen would otherwise compile. A compile is one thread's
// work, so a few go at once; more would crowd out the frames shown meanwhile.
class FrameRenderer::Background {
public:
    static constexpr int kThreads = 3;

    Background(const SurfaceFormat& window, bool ownPicture)
        : window_(window), ownPicture_(ownPicture), finished_(device::ProgramSet::warmUpCount()) {
        for (std::thread& thread : threads_)
            thread = std::thread{[this] { run(); }};
    }
    ~Background() {
        stopping_ = true;
        for (std::thread& thread : threads_)
            thread.join();
    }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    bool hasFinished(std::size_t index) const { return index < finished_.size() && finished_[index]; }
    // Whether no thread could make a context to work in.
    bool hasFailed() const { return failed_ == kThreads; }
    // Whether every thread has done all its work, state samples included.
    bool hasEnded() const { return ended_ == kThreads; }
    bool hasDrawnSamples() const { return drewSamples_; }

private:
    void run() {
        work();
        ++ended_;
    }

    void work() {
        std::string why;
        std::unique_ptr<OffscreenContext> context = OffscreenContext::createWithSurface(kSize, window_, why);
        const bool likeTheWindow = context != nullptr;
        if (!context) context = OffscreenContext::create(kSize, why);
        if (!context) {
            ++failed_;
            return;
        }
        {
            FrameRenderer renderer;
            for (std::size_t index = next_++; !stopping_ && index < finished_.size(); index = next_++) {
                renderer.device_->warmUp(index);
                glFinish();
                finished_[index] = true;
                ++finishedCount_;
            }
        }
        if (!likeTheWindow) return;
        // A driver may key its code by the program as it loads it from its cache, which is how every other context
        // gets it from now on, and not as it was first compiled; so the samples wait for every program and draw
        // with programs of their own, made anew from the cache.
        while (!stopping_ && finishedCount_ < finished_.size())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        FrameRenderer renderer;
        const DrawTarget frames = ownPicture_ ? context->target() : context->surface();
        glBindFramebuffer(GL_FRAMEBUFFER, frames.framebuffer);
        for (std::size_t index = nextSample_++; !stopping_ && index < device::StateSamples::count();
             index = nextSample_++) {
            renderer.device_->drawSample(index, kSize);
            if (ownPicture_ && index == 0) {
                // The copy that shows the picture.
                glBindFramebuffer(GL_READ_FRAMEBUFFER, frames.framebuffer);
                glBindFramebuffer(GL_DRAW_FRAMEBUFFER, context->surface().framebuffer);
                glBlitFramebuffer(0, 0, kSize.x, kSize.y, 0, 0, kSize.x, kSize.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
                glBindFramebuffer(GL_FRAMEBUFFER, frames.framebuffer);
            }
            glFinish();
            drewSamples_ = true;
        }
    }

    static constexpr core::IVec2 kSize{4, 4};
    const SurfaceFormat window_;
    const bool ownPicture_; // Frames are drawn into the renderer's own picture, then copied into the window.

    std::vector<std::atomic<bool>> finished_;
    std::atomic<std::size_t> next_{0};
    std::atomic<std::size_t> nextSample_{0};
    std::atomic<std::size_t> finishedCount_{0};
    std::atomic<int> failed_{0};
    std::atomic<int> ended_{0};
    std::atomic<bool> drewSamples_{false};
    std::atomic<bool> stopping_{false};
    std::array<std::thread, kThreads> threads_;
};

void FrameRenderer::Device::drawBareTriangle(const Program& program) {
    glUseProgram(program.id());
    textures.bind(checker, device::kMainUnit);
    textures.bind(clouds, device::kSecondUnit);
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void FrameRenderer::Device::drawSky(const Graphics& graphics, const core::Mat4& viewProjection) {
    Program& sky = programs.sky();
    programs.use(sky, graphics, viewProjection, {});
    glUniformMatrix4fv(sky.at(Uniform::InverseViewProjection), 1, GL_FALSE,
                       glm::value_ptr(glm::inverse(viewProjection)));
    textures.bind(clouds, device::kSecondUnit);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

core::Mat4 FrameRenderer::Device::viewProjectionOf(const Camera& camera, core::IVec2 area, bool flipY) const {
    const float aspect = static_cast<float>(area.x) / static_cast<float>(std::max(area.y, 1));
    core::Mat4 projection = camera.projectionMatrix(aspect);
    if (flipY) projection = glm::scale(core::Mat4{1}, core::Vec3{1, -1, 1}) * projection;
    return projection * camera.viewMatrix();
}

void FrameRenderer::Device::drawCamera(Graphics& graphics, Camera& camera, core::IVec2 area, bool flipY,
                                       device::DepthSlice slice, Collected* collected) {
    programs.beginCamera();
    glFrontFace(flipY ? GL_CCW : GL_CW);
    const core::Mat4 viewProjection = viewProjectionOf(camera, area, flipY);
    const core::Vec3 eye = camera.object().position();

    switch (camera.clearFlags) {
    case ClearFlags::Sky: glClear(GL_DEPTH_BUFFER_BIT); break;
    case ClearFlags::SolidColor:
        glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case ClearFlags::DepthOnly:
        if (slice.clears) glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case ClearFlags::Nothing: break;
    }
    glDepthRangef(slice.near, slice.far);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    device::DrawList& list = collected ? collected->surfaces : drawList;
    if (!collected) {
        list.collect(graphics, camera, viewProjection, eye, area, staticBatches, meshes, stats);
        list.upload(meshes);
    }
    surfaces.draw(list.opaque(), programs, textures, graphics, viewProjection, eye, cameraAlpha, stats);
    if (camera.clearFlags == ClearFlags::Sky) drawSky(graphics, viewProjection);
    surfaces.draw(list.transparent(), programs, textures, graphics, viewProjection, eye, cameraAlpha, stats);
    effects.draw(graphics, camera, viewProjection, programs, textures, stats,
                 collected ? &collected->effects : nullptr);
    glDepthRangef(0, 1);
    glFrontFace(GL_CW);
}

core::IVec2 FrameRenderer::Device::sceneSizeOf(const Graphics& graphics, DrawTarget target) const {
    const core::IVec2 wanted = graphics.resolution();
    return glm::clamp(wanted.x > 0 && wanted.y > 0 ? wanted : target.size, core::IVec2{16, 16},
                      core::IVec2{8192, 8192});
}

void FrameRenderer::Device::prepare(Graphics& graphics, DrawTarget target) {
    stats = {};
    if (staticRevision != graphics.staticRevision() || staticOwner != &graphics) {
        staticBatches = buildStaticBatches(graphics.renderers());
        staticRevision = graphics.staticRevision();
        staticOwner = &graphics;
    }
    cameras = graphics.cameras();
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    sceneCameras.clear();
    for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
        if (!(*camera)->target && !(*camera)->onlyInOverlay &&
            !device::isPaintedOver(*camera, {camera + 1, cameras.end()}))
            sceneCameras.push_back(*camera);
    }
    const core::IVec2 sceneSize = sceneSizeOf(graphics, target);
    while (sceneCollected.size() < sceneCameras.size())
        sceneCollected.push_back(std::make_unique<Collected>());
    for (std::size_t index = 0; index < sceneCameras.size(); ++index) {
        const Camera& camera = *sceneCameras[index];
        const core::IVec2 area{core::Vec2{sceneSize} * camera.viewport.size()};
        Collected& collected = *sceneCollected[index];
        collected.surfaces.collect(graphics, camera, viewProjectionOf(camera, area, false), camera.object().position(),
                                   area, staticBatches, meshes, stats);
        device::EffectPass::collect(graphics, camera, collected.effects);
    }
    preparedFrame = frame;
    preparedSize = target.size;
}

FrameRenderer::FrameRenderer() : device_(std::make_unique<Device>()) {}
FrameRenderer::~FrameRenderer() = default;

bool FrameRenderer::isWarm() const { return device_->warmed >= device::ProgramSet::warmUpCount(); }

int FrameRenderer::mostSamples() const { return device_->mostSamples; }

void FrameRenderer::warmUp() {
    while (!isWarm())
        device_->warmUpNext();
    glFinish();
    background_.reset();
}

void FrameRenderer::warmUpInBackground() {
    if (!isWarm() && !background_)
        background_ = std::make_unique<Background>(SurfaceFormat::ofCurrent(), device_->drawsOwnPicture);
}

void FrameRenderer::prepare(scene::World& world, DrawTarget target) {
    device_->prepare(world.system<Graphics>(), target);
}

void FrameRenderer::draw(scene::World& world, DrawTarget target) {
    Device& device = *device_;
    if (background_) {
        // What the threads have finished comes out of the driver's cache; without their help one program a frame.
        if (background_->hasFailed()) {
            device.warmUpNext();
        } else {
            while (background_->hasFinished(device.warmed))
                device.warmUpNext();
        }
        if (isWarm() && background_->hasEnded()) {
            // The samples were drawn with programs made from the driver's cache, which a driver may key the code it
            // compiles by; so are these now, and the code compiled for the samples fits the frames.
            if (background_->hasDrawnSamples()) {
                device.programs = {};
                for (std::size_t index = 0; index < device::ProgramSet::warmUpCount(); ++index)
                    device.programs.warmUpProgram(index);
            }
            background_.reset();
            core::logInfo("Every program and the states that frames draw it in are compiled");
        }
    }
    Graphics& graphics = world.system<Graphics>();
    if (device.preparedFrame != device.frame || device.preparedSize != target.size) device.prepare(graphics, target);
    for (std::size_t index = 0; index < device.sceneCameras.size(); ++index)
        device.sceneCollected[index]->surfaces.upload(device.meshes);
    device.programs.beginFrame(device.frame, world.time().now());
    device.textures.setDroppedLevels(graphics.droppedMipLevels());
    device.textures.writeAllEdits();
    const int samples = std::min(graphics.antiAliasing(), device.mostSamples);
    device.stats.samples = samples;

    // Render textures first, so that this frame's pictures show what they hold now.
    for (Camera* camera : device.cameras) {
        if (!camera->target || camera->onlyInOverlay) continue;
        const device::RenderTargets::Buffers& buffers = device.renderTargets.of(camera->target);
        const core::IVec2 size = camera->target->size();
        glBindFramebuffer(GL_FRAMEBUFFER, buffers.framebuffer);
        const core::IVec2 origin{core::Vec2{size} * camera->viewport.min};
        const core::IVec2 area{core::Vec2{size} * camera->viewport.size()};
        glViewport(origin.x, origin.y, area.x, area.y);
        device.drawCamera(graphics, *camera, area, true);
        camera->target->markDrawn();
    }

    // The renderer's own picture stands in for the target until `show`.
    DrawTarget picture = target;
    if (device.drawsOwnPicture) {
        device.ownPicture.ensure(target.size, 0);
        picture.framebuffer = device.ownPicture.framebuffer();
    }
    const core::IVec2 sceneSize = device.sceneSizeOf(graphics, target);
    // Without anti-aliasing or a resolution of its own, the scene is drawn straight into the target: a copy of every
    // pixel is as dear as a whole pass of shading on a phone's or a software renderer's fill rate.
    const bool direct = samples == 0 && sceneSize == target.size;
    if (!direct) device.scenePicture.ensure(sceneSize, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, direct ? picture.framebuffer : device.scenePicture.framebuffer());
    glViewport(0, 0, sceneSize.x, sceneSize.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const std::vector<device::DepthSlice> slices = device::depthSlicesOf(device.sceneCameras);
    for (std::size_t index = 0; index < device.sceneCameras.size(); ++index) {
        Camera& camera = *device.sceneCameras[index];
        const core::IVec2 origin{core::Vec2{sceneSize} * camera.viewport.min};
        const core::IVec2 area{core::Vec2{sceneSize} * camera.viewport.size()};
        glViewport(origin.x, origin.y, area.x, area.y);
        glEnable(GL_SCISSOR_TEST);
        glScissor(origin.x, origin.y, area.x, area.y);
        device.drawCamera(graphics, camera, area, false, slices[index], device.sceneCollected[index].get());
        glDisable(GL_SCISSOR_TEST);
    }
    if (!direct) device.scenePicture.present(picture.framebuffer, picture.size);
    glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
    glViewport(0, 0, picture.size.x, picture.size.y);

    // The overlay draws without depth; a camera shown in it clears the depth of its own rectangle.
    if (const Overlay* overlay = graphics.overlay()) {
        device.overlay.draw(*overlay, picture.size, device.programs, device.textures, device.stats,
                            [&](Camera& camera, core::IVec2 size, float alpha) {
                                device.cameraAlpha = alpha;
                                device.drawCamera(graphics, camera, size, false);
                                device.cameraAlpha = 1;
                            });
    }

    for (auto& receive : graphics.takeCaptures())
        receive(capture(picture));
    device.ownPictureDrawn = device.drawsOwnPicture;

    device.renderTargets.releaseUnheld();
    device.textures.collect(device.frame);
    device.meshes.collect(device.frame);
    ++device.frame;
    graphics.stats = device.stats;
    // To the rasterizer at once, so that it draws while the caller goes on with the next update.
    glFlush();
}

bool FrameRenderer::drawsOnTheProcessor() const { return device_->onTheProcessor; }

void FrameRenderer::drawIntoOwnPicture(bool own) {
    device_->drawsOwnPicture = own;
    device_->ownPictureDrawn = false;
}

void FrameRenderer::show(DrawTarget target) {
    // Only the picture's own members are touched here, none that `prepare` uses.
    const Device& device = *device_;
    if (device.drawsOwnPicture && device.ownPictureDrawn) device.ownPicture.present(target.framebuffer, target.size);
}

Image FrameRenderer::capture(DrawTarget target) const {
    Image image{target.size};
    std::vector<Pixel> rows(static_cast<std::size_t>(target.size.x) * target.size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target.size.x, target.size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    for (int y = 0; y < target.size.y; ++y) {
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(target.size.y - 1 - y) * target.size.x, target.size.x,
                    image.pixels().begin() + static_cast<std::ptrdiff_t>(y) * target.size.x);
    }
    for (Pixel& pixel : image.pixels())
        pixel.a = 255;
    return image;
}

Image FrameRenderer::capture(const RenderTexture& texture) const {
    const device::RenderTargets::Buffers* buffers = device_->renderTargets.find(texture);
    if (!buffers) return {};
    Image image{texture.size()};
    glBindFramebuffer(GL_FRAMEBUFFER, buffers->framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, texture.size().x, texture.size().y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    return image;
}

void FrameRenderer::showColor(core::Color color, DrawTarget target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.x, target.size.y);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void FrameRenderer::drawFillTest(DrawTarget target) {
    Device& device = *device_;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.x, target.size.y);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    device.drawBareTriangle(device.programs.fill());
}

} // namespace render
