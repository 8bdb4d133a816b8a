#include "platform/render/Decal.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shapes.h"
#include "support/DrawingTest.h"

#include <thread>

namespace {

using render::Pixel;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

class FrameRendererTest : public support::DrawingTest {
protected:
    render::MeshRenderer& addBox(std::string_view name, core::Vec3 position, core::Vec3 size, core::Color color,
                                 render::Shading shading = render::Shading::Unlit) {
        auto material = std::make_shared<render::Material>(nullptr, color);
        material->shading = shading;
        return addMesh(name, position, render::shapes::box(size), material);
    }

    render::MeshRenderer& addMesh(std::string_view name, core::Vec3 position, render::MeshData mesh,
                                  render::MaterialPtr material) {
        scene::Object& object = world.create(name);
        object.setPosition(position);
        auto& renderer = object.add<render::MeshRenderer>();
        renderer.setMesh(std::make_shared<render::Mesh>(std::move(mesh)));
        renderer.setSharedMaterial(std::move(material));
        return renderer;
    }

    static Pixel centre(const render::Image& image) { return image.at(kSize.x / 2, kSize.y / 2); }
};

// An unmoving batch leaves out the pieces of walls that the eye sees from behind; what it shows from anywhere is what
// the same boxes show when each is drawn on its own.
TEST_F(FrameRendererTest, AnUnmovingBatchShowsEveryFaceThatTheSameBoxesShowOneByOne) {
    render::Camera& camera = addCamera();
    graphics->sky.towardsSun = glm::normalize(core::Vec3{0.4f, 0.8f, -0.3f});
    graphics->sky.hazeDistance = 1e6f;
    const auto grey = std::make_shared<render::Material>(nullptr, core::Color{0.6f, 0.6f, 0.6f, 1});
    // Within one patch of ground, so that the boxes make one batch, large enough to be sorted.
    constexpr core::Vec3 kMiddle{20, 0, 20};
    std::vector<render::MeshRenderer*> boxes;
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 12; ++column) {
            boxes.push_back(&addMesh(
                "Box", kMiddle + core::Vec3{static_cast<float>(column) - 5.5f, 0, static_cast<float>(row) - 5.5f},
                render::shapes::box({0.4f, 0.8f, 0.4f}), grey));
        }
    }
    const auto drawn = [&](bool still) {
        for (render::MeshRenderer* box : boxes)
            box->setStatic(still);
        return draw();
    };
    const std::array<std::pair<core::Vec3, float>, 5> views{{{{0.05f, 0, -9}, 0},
                                                             {{0.5f, 0.2f, 0.5f}, 45},
                                                             {{-0.5f, -0.1f, 0.5f}, 200},
                                                             {{9, 1, 0.1f}, 270},
                                                             {{0.5f, 0.3f, -0.5f}, 100}}};
    for (const auto& [at, yaw] : views) {
        camera.object().setPosition(kMiddle + at);
        camera.object().setRotation(glm::angleAxis(glm::radians(yaw), core::Vec3{0, 1, 0}));
        const render::Image batched = drawn(true);
        const render::Image alone = drawn(false);
        int differ = 0;
        int shown = 0;
        for (int y = 0; y < kSize.y; ++y) {
            for (int x = 0; x < kSize.x; ++x) {
                differ += !support::isNear(batched.at(x, y), alone.at(x, y));
                shown += !support::isNear(alone.at(x, y), kBlack);
            }
        }
        EXPECT_GT(shown, kSize.x * kSize.y / 8) << "from " << at.x << ", " << at.z << " the boxes fill the view";
        EXPECT_LE(differ, kSize.x * kSize.y / 100) << "from " << at.x << ", " << at.z;
    }
}

TEST_F(FrameRendererTest, LitMeshIsBrighterOnItsSunnySide) {
    addCamera();
    graphics->sky.towardsSun = {1, 0, 0};
    graphics->sky.hazeDistance = 1e6f;
    addMesh("Ball", {0, 0, 3}, render::shapes::sphere(1, 32, 24),
            std::make_shared<render::Material>(nullptr, core::Color{0.6f, 0.6f, 0.6f, 1}));
    const render::Image image = draw();
    const Pixel sunny = image.at(kSize.x / 2 + 8, kSize.y / 2);
    const Pixel shaded = image.at(kSize.x / 2 - 8, kSize.y / 2);
    EXPECT_GT(sunny.r, shaded.r + 40);
    EXPECT_GT(shaded.r, 20) << "the side away from the sun still gets light from the sky";
    EXPECT_TRUE(support::isNear(image.at(0, 0), kBlack)) << "the background stays the camera's";
}

// A moving mesh takes the light of where it stands; an unmoving one keeps the open sky, as its light map holds its
// shade.
TEST_F(FrameRendererTest, WhatMovesTakesTheLightOfWhereItStands) {
    addCamera();
    graphics->sky.towardsSun = {0, 0, -1};
    graphics->sky.hazeDistance = 1e6f;
    const auto grey = std::make_shared<render::Material>(nullptr, core::Color{0.6f, 0.6f, 0.6f, 1});
    addMesh("Moving", {-0.8f, 0, 3}, render::shapes::box({1, 1, 1}), grey);
    addMesh("Still", {0.8f, 0, 3}, render::shapes::box({1, 1, 1}), grey).setStatic(true);
    const render::Image open = draw();
    // Under a roof on the left: little sky and no sun.
    graphics->setLightAtPoint([](core::Vec3 point) { return point.x < 0 ? core::Vec4{0.3f} : core::Vec4{1}; });
    const render::Image roofed = draw();
    const core::IVec2 moving{kSize.x / 2 - 10, kSize.y / 2};
    const core::IVec2 still{kSize.x / 2 + 10, kSize.y / 2};
    EXPECT_LT(roofed.at(moving.x, moving.y).r + 60, open.at(moving.x, moving.y).r);
    EXPECT_GT(roofed.at(moving.x, moving.y).r, 10) << "some sky still reaches it";
    EXPECT_TRUE(support::isNear(roofed.at(still.x, still.y), open.at(still.x, still.y)));
}

TEST_F(FrameRendererTest, GlossySurfacesShineAndHalfOfASurfaceGivesWayToHazeAtTheHazeDistance) {
    addCamera();
    graphics->sky.towardsSun = {0, 0, -1}; // From behind the camera: the highlight faces it.
    graphics->sky.hazeDistance = 1e6f;
    auto material = std::make_shared<render::Material>(nullptr, core::Color{0.3f, 0.3f, 0.3f, 1});
    render::MeshRenderer& ball = addMesh("Ball", {0, 0, 3}, render::shapes::sphere(1, 32, 24), material);
    const Pixel matte = centre(draw());
    EXPECT_GT(matte.r, 70) << "the sphere shows its sunny outside, not the inside of its far half";
    material->specular = 1;
    const Pixel glossy = centre(draw());
    EXPECT_GT(glossy.r, matte.r + 60);

    ball.object().destroyNow();
    graphics->sky.haze = core::kWhite;
    graphics->sky.hazeDistance = 10;
    addBox("Wall", {0, 0, 10.5f}, {40, 40, 1}, core::kBlack, render::Shading::Lit);
    EXPECT_NEAR(centre(draw()).r, 128, 8);
}

// The parts of a model that look alike, even through copies of a material, take one draw between them; each still
// shows where its object stands now, and a part of another look or of another model is drawn apart.
TEST_F(FrameRendererTest, PartsOfOneModelThatLookAlikeTakeOneDrawAndShowWhereTheyStand) {
    addCamera();
    const auto red = std::make_shared<render::Material>(nullptr, core::Color{1, 0, 0, 1});
    red->shading = render::Shading::Unlit;
    scene::Object& gun = world.create("Gun");
    gun.setPosition({0, 0, 4});
    const auto part = [&](scene::Object& model, std::string_view name, core::Vec3 at, render::MaterialPtr look) {
        scene::Object& piece = model.addChild(name);
        piece.setLocalPosition(at);
        auto& renderer = piece.add<render::MeshRenderer>();
        renderer.setMesh(std::make_shared<render::Mesh>(render::shapes::box({0.5f, 0.5f, 0.5f})));
        renderer.setSharedMaterial(std::move(look));
        return &piece;
    };
    part(gun, "Left", {-1, 0, 0}, red);
    scene::Object* middle = part(gun, "Middle", {0, 0, 0}, std::make_shared<render::Material>(*red));
    part(gun, "Right", {1, 0, 0}, std::make_shared<render::Material>(*red));
    const auto blue = std::make_shared<render::Material>(*red);
    blue->color = core::Color{0, 0, 1, 1};
    part(gun, "Sight", {0, 0.8f, 0}, blue);
    // Pixels of the 64x48 picture over each part, for a camera of 60 degrees at 4 m.
    const auto at = [&](const render::Image& image, float x, float y) {
        return image.at(static_cast<int>(kSize.x * 0.5f + x * 10.4f), static_cast<int>(kSize.y * 0.5f - y * 10.4f));
    };
    render::Image image = draw();
    EXPECT_EQ(graphics->stats.drawCalls, 2) << "the red parts together, and the blue one";
    for (const float x : {-1.0f, 0.0f, 1.0f})
        EXPECT_TRUE(support::isNear(at(image, x, 0), kRed)) << x;
    EXPECT_TRUE(support::isNear(at(image, 0, 0.8f), kBlue));
    EXPECT_TRUE(support::isNear(at(image, 0.5f, 0), kBlack)) << "the parts keep their gaps";

    middle->setLocalPosition({0, -0.8f, 0});
    image = draw();
    EXPECT_TRUE(support::isNear(at(image, 0, -0.8f), kRed)) << "a part that moved is drawn where it is now";
    EXPECT_TRUE(support::isNear(at(image, 0, 0), kBlack));

    scene::Object& other = world.create("OtherGun");
    other.setPosition({0, -1.2f, 4});
    part(other, "Left", {-1, 0, 0}, red);
    part(other, "Right", {1, 0, 0}, red);
    draw();
    EXPECT_EQ(graphics->stats.drawCalls, 3) << "another model's parts are a draw of their own";
}

TEST_F(FrameRendererTest, CameraDrawsOnlyTheLayersInItsMask) {
    render::Camera& camera = addCamera();
    camera.cullingMask = scene::layerMask(0);
    addBox("Hidden", {0, 0, 3}, {1, 1, 1}, core::kWhite).object().setLayer(5);
    EXPECT_TRUE(support::isNear(centre(draw()), kBlack));
    camera.cullingMask = scene::layerMask(0, 5);
    EXPECT_TRUE(support::isNear(centre(draw()), {255, 255, 255, 255}));
}

// What the cameras see can be gathered ahead of the drawing, while the last picture is still being drawn; a frame
// drawn without that gathers it anew, and never draws from what an earlier frame gathered.
TEST_F(FrameRendererTest, AFramePreparedAheadShowsWhatAFrameDrawnAtOnceShows) {
    addCamera();
    render::MeshRenderer& box = addBox("Box", {0, 0, 3}, {1, 1, 1}, core::Color{0, 1, 0, 1});
    scene::Object& stain = world.create("Stain");
    stain.setPosition({-1.5f, 0, 3});
    stain.addConfigured<render::Decal>([](render::Decal& decal) {
        decal.texture = std::make_shared<render::Texture>(render::Image{{4, 4}, kRed});
    });
    const render::Image atOnce = draw();
    renderer->prepare(world, context->target());
    const render::Image prepared = draw();
    EXPECT_TRUE(support::isNear(centre(prepared), kGreen));
    EXPECT_TRUE(support::isNear(prepared.at(kSize.x / 2 - 20, kSize.y / 2), kRed)) << "effects are gathered too";
    EXPECT_TRUE(std::ranges::equal(prepared.pixels(), atOnce.pixels()));

    box.object().setPosition({5, 0, 3});
    EXPECT_TRUE(support::isNear(centre(draw()), kBlack)) << "the box moved out of sight since the last prepared frame";
}

// Gathering touches no device state, so it may run on a thread that has no drawing context, as the frame loop's side
// thread does while the last picture is shown: meshes drawn for the first time and batched parts still show.
TEST_F(FrameRendererTest, AFramePreparedOnAThreadWithoutAContextShowsWhatAFrameDrawnAtOnceShows) {
    addCamera();
    addBox("Box", {0, 0, 3}, {1, 1, 1}, core::Color{0, 1, 0, 1});
    const auto red = std::make_shared<render::Material>(nullptr, core::Color{1, 0, 0, 1});
    red->shading = render::Shading::Unlit;
    scene::Object& model = world.create("Model");
    model.setPosition({0, 1.2f, 4});
    for (const float x : {-1.0f, 1.0f}) {
        scene::Object& part = model.addChild("Part");
        part.setLocalPosition({x, 0, 0});
        auto& renderer = part.add<render::MeshRenderer>();
        renderer.setMesh(std::make_shared<render::Mesh>(render::shapes::box({0.5f, 0.5f, 0.5f})));
        renderer.setSharedMaterial(red);
    }
    std::thread{[&] { renderer->prepare(world, context->target()); }}.join();
    const render::Image prepared = draw();
    EXPECT_EQ(graphics->stats.drawCalls, 2) << "the box, and the two parts together";
    EXPECT_TRUE(support::isNear(centre(prepared), kGreen)) << "a mesh that was never drawn before";
    EXPECT_TRUE(support::isNear(prepared.at(kSize.x / 2 - 10, kSize.y / 2 - 12), kRed)) << "the batched parts";
    EXPECT_TRUE(std::ranges::equal(prepared.pixels(), draw().pixels()));
}

// With a picture of its own, a frame leaves the target as it was until it is shown; a screenshot taken during the
// frame reads the frame all the same.
TEST_F(FrameRendererTest, AFrameDrawnIntoTheRenderersOwnPictureReachesTheTargetWhenShown) {
    addCamera();
    addBox("Box", {0, 0, 3}, {1, 1, 1}, core::Color{0, 1, 0, 1});
    const render::Image direct = draw();
    ASSERT_TRUE(support::isNear(centre(direct), kGreen));

    renderer->drawIntoOwnPicture(true);
    render::FrameRenderer::showColor(core::Color{0, 0, 1, 1}, context->target());
    std::optional<render::Image> screenshot;
    graphics->captureNextFrame([&](render::Image image) { screenshot = std::move(image); });
    renderer->draw(world, context->target());
    EXPECT_TRUE(support::isNear(centre(renderer->capture(context->target())), kBlue)) << "not shown yet";
    ASSERT_TRUE(screenshot.has_value());
    EXPECT_TRUE(std::ranges::equal(screenshot->pixels(), direct.pixels()));
    renderer->show(context->target());
    EXPECT_TRUE(std::ranges::equal(renderer->capture(context->target()).pixels(), direct.pixels()));
}

TEST_F(FrameRendererTest, WeaponCameraDrawsOverTheWorld) {
    addCamera("WorldCamera").cullingMask = ~scene::layerMask(31);
    render::Camera& inHand = addCamera("WeaponCamera");
    inHand.cullingMask = scene::layerMask(31);
    inHand.depth = 1;
    inHand.clearFlags = render::ClearFlags::DepthOnly;
    addBox("Wall", {0, 0, 2}, {10, 10, 0.1f}, core::Color{1, 0, 0, 1});
    addBox("Gun", {0, 0, 5}, {1, 1, 1}, core::Color{0, 1, 0, 1}).object().setLayer(31);
    // The wall closes a box that hides what lies behind it from the world's camera, but not from the gun's.
    graphics->setOccluders({{.centre = {0, 0, 2.5f}, .size = {10, 10, 1}}});
    const render::Image image = draw();
    EXPECT_TRUE(support::isNear(centre(image), kGreen)) << "the gun lies behind the wall, yet shows in front";
    EXPECT_TRUE(support::isNear(image.at(2, 2), kRed));
}

// A camera that a later one paints over whole is not drawn at all; one that shows beside or under it is.
TEST_F(FrameRendererTest, ACameraWhollyPaintedOverByALaterOneIsLeftOut) {
    render::Camera& under = addCamera("Under");
    render::Camera& over = addCamera("Over");
    over.depth = 1;
    addBox("Box", {0, 0, 3}, {1, 1, 1}, core::kWhite);
    draw();
    const int oneCamera = graphics->stats.triangles;
    EXPECT_EQ(oneCamera, 12);
    for (const auto& [clear, viewport, drawn] :
         {std::tuple{render::ClearFlags::SolidColor, core::Rect{{0, 0}, {1, 1}}, 1},
          std::tuple{render::ClearFlags::Sky, core::Rect{{0, 0}, {1, 1}}, 1},
          std::tuple{render::ClearFlags::DepthOnly, core::Rect{{0, 0}, {1, 1}}, 2},
          std::tuple{render::ClearFlags::SolidColor, core::Rect{{0.5f, 0}, {1, 1}}, 2}}) {
        over.clearFlags = clear;
        over.viewport = viewport;
        under.viewport = {{0, 0}, {1, 1}};
        draw();
        EXPECT_EQ(graphics->stats.triangles, oneCamera * drawn) << static_cast<int>(clear);
    }
}

TEST_F(FrameRendererTest, OverlayDrawsItsTrianglesAndPlacesACameraBetweenThem) {
    addCamera().background = core::Color{0, 0, 1, 1};
    scene::Object& stage = world.create("Stage");
    stage.setPosition({100, 0, 0});
    auto& stageCamera = stage.addConfigured<render::Camera>([](render::Camera& camera) {
        camera.onlyInOverlay = true;
        camera.cullingMask = scene::layerMask(8);
    });
    addBox("Model", {100, 0, 3}, {1, 1, 1}, core::Color{0, 1, 0, 1}).object().setLayer(8);

    // A red square over the left half, then the stage camera in the right half.
    render::Overlay overlay;
    const auto corner = [](float x, float y) { return render::OverlayVertex{{x, y}, {0, 0}, {255, 0, 0, 255}}; };
    overlay.vertices = {corner(0, 0), corner(0, 48), corner(32, 48), corner(32, 0)};
    overlay.indices = {0, 1, 2, 0, 2, 3};
    overlay.batches.push_back({.indexCount = 6});
    overlay.batches.push_back({.camera = &stageCamera, .viewport = {{32, 0}, {64, 48}}, .clip = {{32, 0}, {64, 48}}});
    graphics->setOverlay(&overlay);

    const render::Image image = draw();
    EXPECT_TRUE(support::isNear(image.at(8, 24), kRed));
    EXPECT_TRUE(support::isNear(image.at(48, 24), kGreen)) << "the stage camera shows its model";
    EXPECT_TRUE(support::isNear(image.at(62, 2), kBlue)) << "around its model the scene below shows";
    EXPECT_EQ(graphics->stats.drawCalls, 2) << "one for the triangles, one for the model; the scene is empty";
}

TEST_F(FrameRendererTest, CameraDrawsIntoATextureThatMaterialsShow) {
    auto target = std::make_shared<render::RenderTexture>(core::IVec2{32, 32});
    scene::Object& studio = world.create("Studio");
    studio.setPosition({50, 0, 0});
    studio.addConfigured<render::Camera>([&](render::Camera& camera) {
        camera.target = target;
        camera.cullingMask = scene::layerMask(9);
        camera.clearFlags = render::ClearFlags::SolidColor;
        camera.background = core::Color{0, 0, 1, 1};
    });
    addBox("Subject", {50, 0, 3}, {1, 1, 1}, core::Color{1, 0, 0, 1}).object().setLayer(9);
    addCamera().cullingMask = scene::layerMask(0);
    addBox("Screen", {0, 0, 2}, {4, 4, 0.1f}, core::kWhite).material().main.texture = target->texture();

    const render::Image image = draw();
    const render::Image picture = renderer->capture(*target);
    ASSERT_EQ(picture.size(), target->size());
    EXPECT_TRUE(support::isNear(picture.at(16, 16), kRed));
    EXPECT_TRUE(support::isNear(picture.at(1, 1), kBlue));
    EXPECT_TRUE(support::isNear(centre(image), kRed)) << "the screen shows the picture";
    EXPECT_EQ(target->drawnCount(), 1u);

    // A render texture that nobody but the renderer holds any longer is let go at the end of the frame.
    const std::weak_ptr<render::RenderTexture> left = target;
    studio.get<render::Camera>()->target = nullptr;
    draw();
    EXPECT_FALSE(left.expired()) << "its owner still holds it";
    target.reset();
    draw();
    EXPECT_TRUE(left.expired());
}

// Compiling in the background leaves every frame as it would be after a full warm-up, from the first frame on, and
// in the end every program is warm.
TEST_F(FrameRendererTest, FramesDrawnWhileProgramsCompileBehindThemShowTheWholePicture) {
    addCamera().background = core::Color{0, 0, 1, 1};
    addBox("Box", {0, 0, 3}, {1, 1, 1}, core::Color{1, 0, 0, 1});
    render::Overlay overlay;
    const auto corner = [](float x, float y) { return render::OverlayVertex{{x, y}, {0, 0}, {0, 255, 0, 255}}; };
    overlay.vertices = {corner(0, 0), corner(0, 48), corner(8, 48), corner(8, 0)};
    overlay.indices = {0, 1, 2, 0, 2, 3};
    overlay.batches.push_back({.indexCount = 6});
    graphics->setOverlay(&overlay);

    renderer->warmUpInBackground();
    EXPECT_FALSE(renderer->isWarm());
    const auto check = [&](const render::Image& image) {
        EXPECT_TRUE(support::isNear(centre(image), kRed));
        EXPECT_TRUE(support::isNear(image.at(2, 24), kGreen));
        EXPECT_TRUE(support::isNear(image.at(60, 2), kBlue));
    };
    check(draw());
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!renderer->isWarm() && std::chrono::steady_clock::now() < limit)
        check(draw());
    EXPECT_TRUE(renderer->isWarm());
    check(draw());
}

} // namespace
