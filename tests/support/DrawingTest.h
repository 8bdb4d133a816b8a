#pragma once

#include "platform/render/Camera.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/Graphics.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/Renderer.h"
#include "support/WorldTest.h"

namespace support {

// A world with Graphics, drawn off screen into a small picture whose pixels a test reads. Without any drawing
// context at all the test is skipped, saying why.
class DrawingTest : public WorldTest {
protected:
    static constexpr core::IVec2 kSize{64, 48};

    void SetUp() override {
        std::string why;
        context = render::OffscreenContext::create(viewSize, why);
        if (!context) GTEST_SKIP() << "No drawing context: " << why;
        renderer.emplace();
        graphics = &world.addSystem<render::Graphics>();
    }

    void TearDown() override { renderer.reset(); }

    render::Image draw() {
        renderer->draw(world, context->target());
        return renderer->capture(context->target());
    }

    // A camera at the origin looking along +z, clearing to black.
    render::Camera& addCamera(std::string_view name = "Camera") {
        scene::Object& object = world.create(name);
        return object.addConfigured<render::Camera>([](render::Camera& camera) {
            camera.clearFlags = render::ClearFlags::SolidColor;
            camera.background = core::kBlack;
        });
    }

    core::IVec2 viewSize = kSize; // A test that needs a larger picture sets it before SetUp.
    std::unique_ptr<render::OffscreenContext> context;
    std::optional<render::FrameRenderer> renderer;
    render::Graphics* graphics = nullptr;
};

// A pixel is near a colour when no channel is more than `tolerance` of 255 off.
inline bool isNear(render::Pixel pixel, render::Pixel expected, int tolerance = 12) {
    const auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    return near(pixel.r, expected.r) && near(pixel.g, expected.g) && near(pixel.b, expected.b);
}

} // namespace support
