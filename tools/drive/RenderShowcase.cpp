/*
 * Assembles a small street scene that puts many of the renderer's features in view of one fixed
 * camera: tiled and painted textures, merged meshes, a layered sticker, world text, particles, a
 * trail and a decal. The textures are painted by functions that turn a (u, v) position into a
 * colour, and surface() and place() turn these and the basic shapes into objects. Apart from the
 * particles, the spark is what moves; the tree positions come from a fixed seed, so the layout is
 * the same on each run.
 */
#include "drive/RenderShowcase.h"

#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Decal.h"
#include "platform/render/Graphics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/World.h"

namespace drive {
namespace {

using core::Color;
using core::Vec3;
using render::Image;
using render::Pixel;

// Circles the object about its starting point, so that its trail shows.
class Circling : public scene::Behaviour {
public:
    float radius = 1.5f;
    float turnsPerSecond = 0.4f;

protected:
    void onStart() override { centre_ = object().position(); }
    void onUpdate() override {
        // The angle comes from the clock and not from adding up frames, so the path does not drift
        // with the frame rate. At 0.4 turns a second a lap takes 2.5 s, and the doubled angle in
        // the height makes two rises and falls per lap.
        const float angle = time().now() * turnsPerSecond * 2 * core::kPi;
        object().setPosition(centre_ +
                             Vec3{std::cos(angle) * radius, 0.4f * std::sin(angle * 2), std::sin(angle) * radius});
    }

private:
    Vec3 centre_;
};

// Colours are sampled at texel centres, so u and v stay strictly between 0 and 1. The texture's
// callback holds its own copies of side and paint and does not depend on this call's arguments
// staying alive.
render::TexturePtr painted(int side, const std::function<Color(float, float)>& paint, bool repeats = true) {
    return std::make_shared<render::Texture>(
        core::IVec2{side, side},
        [side, paint](Image& image) {
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x)
                    image.at(x, y) = Pixel::from(paint((x + 0.5f) / side, (y + 0.5f) / side));
            }
        },
        render::Sampling{.repeats = repeats, .hasMipLevels = true});
}

// Light sandstone slabs in a running bond, with thin darker joints.
Color paving(float u, float v) {
    const float rows = 8;
    const float row = std::floor(v * rows);
    // Odd rows shift by half a slab. Four whole slabs across and an even number of rows let the
    // bond carry on unbroken where the texture repeats.
    const float across = u * 4 + (static_cast<int>(row) % 2) * 0.5f;
    const float fu = across - std::floor(across);
    const float fv = v * rows - row;
    // The two limits differ because a slab is twice as wide as it is high: 0.03 of a quarter and
    // 0.06 of an eighth are both 0.0075 of the texture, about two texels at 256.
    const bool joint = fu < 0.03f || fv < 0.06f;
    const float speckle = 0.04f * std::sin(across * 91.0f + row * 13.0f);
    return joint ? Color::fromHex(0x9C8E76) : Color{0.8f + speckle, 0.75f + speckle, 0.66f + speckle, 1};
}

// The grain stays within 0.03 either way, so the brightest channel reaches 0.99 and is not
// clipped.
Color plaster(float u, float v) {
    const float grain = 0.03f * std::sin(u * 157.0f) * std::sin(v * 131.0f);
    return {0.96f + grain, 0.93f + grain, 0.86f + grain, 1};
}

// Diagonal stripes of two greens: the skin of the showcase crate.
Color stripes(float u, float v) {
    // Six whole stripe pairs fit along each side, so the pattern meets itself at the edges when it
    // repeats.
    return std::fmod((u + v) * 6, 1.0f) < 0.5f ? Color::fromHex(0x4FC3A1) : Color::fromHex(0x2E8C73);
}

// A five-pointed star on a clear ground.
Color star(float u, float v) {
    const core::Vec2 at{u * 2 - 1, v * 2 - 1};
    const float angle = std::atan2(at.y, at.x);
    // The outline's distance from the centre swings between 0.2 and 0.9, with a tip every 72
    // degrees. It stays short of 1, so the border of the texture is clear.
    const float reach = 0.55f + 0.35f * std::cos(5 * angle);
    // Fades the edge over 1/20 of a unit: on a tip, where reach is 0.9, a point at 0.88 gets an
    // opacity of 0.4.
    const float edge = core::clamp01((reach - glm::length(at)) * 20);
    return Color::fromHex(0xFFB020, edge);
}

Color splat(float u, float v) {
    const core::Vec2 at{u * 2 - 1, v * 2 - 1};
    const float angle = std::atan2(at.y, at.x);
    // Two waves of 7 and 3 lobes, out of step with each other, make an uneven outline. Reach is at
    // most 0.85, so the border is clear here as well.
    const float reach = 0.6f + 0.15f * std::sin(7 * angle) + 0.1f * std::sin(3 * angle + 1);
    return Color::fromHex(0x33465C, core::clamp01((reach - glm::length(at)) * 8) * 0.8f);
}

// A null texture gives a surface of plain colour. The tiling says how many times the texture
// repeats across the mesh's own coordinates.
render::MaterialPtr surface(render::TexturePtr texture, Color color = core::kWhite, core::Vec2 tiling = {1, 1}) {
    auto material = std::make_shared<render::Material>(std::move(texture), color);
    material->main.scale = tiling;
    return material;
}

// Objects are marked static unless the caller says otherwise. Pass false for anything that will
// move, as the ball on the circling spark does.
scene::Object& place(scene::World& world, std::string_view name, render::MeshData mesh, render::MaterialPtr material,
                     Vec3 position, Vec3 euler = {}, bool isStatic = true) {
    scene::Object& object = world.create(name);
    object.setPosition(position);
    object.setEulerAngles(euler);
    auto& renderer = object.add<render::MeshRenderer>();
    renderer.setMesh(std::make_shared<render::Mesh>(std::move(mesh)));
    renderer.setSharedMaterial(std::move(material));
    renderer.setStatic(isStatic);
    return object;
}

void buildHouse(scene::World& world, Vec3 at, float yaw, const render::MaterialPtr& walls,
                const render::MaterialPtr& roof, const render::MaterialPtr& trim) {
    const core::Mat4 base = core::composeMatrix(at, core::fromEuler({0, yaw, 0}), {1, 1, 1});
    render::MeshData body = render::shapes::box({6, 4, 5});
    // The body is 4 m high, so its centre is lifted 2 m to stand on the ground. The roof and trim
    // are built in house coordinates from the ground up and are therefore placed at the house's
    // own origin.
    place(world, "HouseBody", body, walls, base * core::Vec4{0, 2, 0, 1}, {0, yaw, 0});
    render::MeshData roofMesh;
    // Each slab reaches 1.65 * cos 35 = 1.35 m to either side of its centre. The two therefore
    // meet over the middle of the house, and their outer edges pass the walls, at 2.5 m, by 0.2 m.
    render::shapes::append(roofMesh, render::shapes::box({6.6f, 0.25f, 3.3f}),
                           core::composeMatrix({0, 4.75f, -1.35f}, core::fromEuler({-35, 0, 0}), {1, 1, 1}));
    render::shapes::append(roofMesh, render::shapes::box({6.6f, 0.25f, 3.3f}),
                           core::composeMatrix({0, 4.75f, 1.35f}, core::fromEuler({35, 0, 0}), {1, 1, 1}));
    place(world, "HouseRoof", roofMesh, roof, at, {0, yaw, 0});
    render::MeshData frames;
    for (const float x : {-1.8f, 1.8f}) {
        // Centred just outside the wall face at z = -2.5, the panels stand 0.08 m proud of it, so
        // the two surfaces do not flicker through each other.
        render::shapes::append(frames, render::shapes::box({1.2f, 1.4f, 0.12f}),
                               core::composeMatrix({x, 2.4f, -2.52f}, {}, {1, 1, 1}));
    }
    render::shapes::append(frames, render::shapes::box({1.3f, 2.4f, 0.12f}),
                           core::composeMatrix({0, 1.2f, -2.52f}, {}, {1, 1, 1}));
    // A band round the top of the walls, 0.1 m wider than the body on each side.
    render::shapes::append(frames, render::shapes::box({6.2f, 0.2f, 5.2f}),
                           core::composeMatrix({0, 4.0f, 0}, {}, {1, 1, 1}));
    place(world, "HouseTrim", frames, trim, at, {0, yaw, 0});
}

void buildShowcase(scene::World& world) {
    auto& graphics = world.system<render::Graphics>();
    graphics.sky = render::Sky{};

    const auto pavingMaterial = surface(painted(256, paving), core::kWhite, {12, 12});
    const auto plasterMaterial = surface(painted(128, plaster), Color::fromHex(0xF4E6CF), {2, 2});
    const auto roofMaterial = surface(nullptr, Color::fromHex(0xC8553D));
    const auto trimMaterial = surface(nullptr, Color::fromHex(0x3D6B8C));
    const auto barrelMaterial = surface(nullptr, Color::fromHex(0x3D8BFF));
    barrelMaterial->specular = 0.35f;
    const auto leafMaterial = surface(nullptr, Color::fromHex(0x5BAE4A));
    const auto trunkMaterial = surface(nullptr, Color::fromHex(0x7A5236));

    place(world, "Ground", render::shapes::plane({120, 120}), pavingMaterial, {0, 0, 0});
    buildHouse(world, {-7, 0, 12}, 15, plasterMaterial, roofMaterial, trimMaterial);
    buildHouse(world, {8, 0, 18}, -20, plasterMaterial, roofMaterial, trimMaterial);
    buildHouse(world, {-2, 0, 40}, 5, plasterMaterial, roofMaterial, trimMaterial);
    for (int barrel = 0; barrel < 3; ++barrel) {
        // Spaced 0.95 m apart for a diameter of 0.9 m, so they do not touch. The middle one stands
        // half a metre further back.
        place(world, "Barrel", render::shapes::cylinder(0.45f, 1.1f, 14), barrelMaterial,
              {2.8f + barrel * 0.95f, 0.55f, 6.5f + (barrel % 2) * 0.5f});
    }
    // The seed is fixed, and braces evaluate x before z, so the trees land in the same places each
    // time. An extra draw in between would move the trees after it.
    core::Random random{7};
    for (int tree = 0; tree < 6; ++tree) {
        const Vec3 at{random.range(-30.0f, 30.0f), 0, random.range(25.0f, 60.0f)};
        place(world, "Trunk", render::shapes::cylinder(0.25f, 2.4f, 8), trunkMaterial, at + Vec3{0, 1.2f, 0});
        // The crown's underside is at 3.3 - 1.6 = 1.7 m, so it covers the top 0.7 m of the trunk.
        place(world, "Crown", render::shapes::sphere(1.6f, 10, 7), leafMaterial, at + Vec3{0, 3.3f, 0});
    }

    // The crate wears a striped skin with a star sticker, on a material of its own.
    scene::Object& crate = world.create("Crate");
    crate.setPosition({-1.2f, 0.6f, 6});
    crate.setEulerAngles({0, 30, 0});
    auto& crateRenderer = crate.add<render::MeshRenderer>();
    crateRenderer.setMesh(std::make_shared<render::Mesh>(render::shapes::box({1.2f, 1.2f, 1.2f})));
    crateRenderer.setSharedMaterial(surface(painted(128, stripes)));
    render::Material& dressed = crateRenderer.material();
    dressed.setTexture("_StickerTex_1", painted(128, star, false));
    // With the usual uv * scale + offset, 0.5 maps to 0.5 and the star sits centred on the middle
    // 62.5 percent of a face. Beyond that the coordinates leave 0 to 1, which is why the star is
    // painted without repeating.
    dressed.setTextureScale("_StickerTex_1", {1.6f, 1.6f});
    dressed.setTextureOffset("_StickerTex_1", {-0.3f, -0.3f});

    // A kill tracker's two lines, as a gun shows them, on the crate's front.
    for (const auto& [line, height] : {std::pair{"127", 0.32f}, std::pair{"******", 0.08f}}) {
        scene::Object& tracker = world.create("KillTracker");
        tracker.setParent(&crate, scene::Keep::LocalPose);
        // The crate's half depth is 0.6 m, so the text floats 0.01 m in front of its face and is
        // not buried in it.
        tracker.setLocalPosition({0, height, -0.61f});
        tracker.addConfigured<render::TextMesh>([text = line](render::TextMesh& mesh) {
            mesh.text = text;
            mesh.lineHeight = 0.22f;
            mesh.color = Color::fromHex(0xFFF4E0);
        });
    }

    scene::Object& smoke = world.create("Smoke");
    smoke.setPosition({5.5f, 0.2f, 9});
    smoke.setEulerAngles({-80, 0, 0});
    smoke.addConfigured<render::ParticleSystem>([](render::ParticleSystem& particles) {
        // At 14 a second, each living 3 s, about 42 puffs are alive at once. They end with zero
        // opacity, so they fade out and do not pop.
        particles.rate = 14;
        particles.lifetime = 3;
        particles.speed = 1.2f;
        particles.startSize = 0.4f;
        particles.endSize = 1.6f;
        particles.startColor = Color::fromHex(0xE8ECEF, 0.8f);
        particles.endColor = Color::fromHex(0xC9D2DA, 0);
    });

    scene::Object& spark = world.create("Spark");
    spark.setPosition({1.5f, 1.6f, 8});
    spark.add<Circling>();
    spark.addConfigured<render::TrailRenderer>([](render::TrailRenderer& trail) {
        // The trail lasts 0.8 s of the 2.5 s lap, so it shows about a third of the circle.
        trail.seconds = 0.8f;
        trail.startWidth = 0.12f;
        trail.startColor = Color::fromHex(0xFFB020);
        trail.endColor = Color::fromHex(0xFF4A4A, 0);
    });
    // Placed at zero and then parented with its local pose kept, so the zero becomes an offset
    // from the spark and the ball sits right on it.
    place(world, "SparkBall", render::shapes::sphere(0.1f, 8, 6), surface(nullptr, Color::fromHex(0xFFB020)), {}, {},
          false)
        .setParent(&spark, scene::Keep::LocalPose);

    scene::Object& stain = world.create("Stain");
    // Raised a centimetre off the ground and turned to lie flat on it.
    stain.setPosition({0.5f, 0.01f, 4.5f});
    stain.setEulerAngles({90, 0, 0});
    stain.setLocalScale({1.6f, 1.6f, 1});
    stain.addConfigured<render::Decal>([&](render::Decal& decal) { decal.texture = painted(64, splat, false); });

    scene::Object& sign = world.create("Sign");
    sign.setPosition({-7, 4.7f, 9.2f});
    // The same yaw as the first house, so the lettering runs parallel to its front.
    sign.setEulerAngles({0, 15, 0});
    sign.addConfigured<render::TextMesh>([](render::TextMesh& text) {
        text.text = "TALMORIX";
        text.lineHeight = 0.9f;
        text.color = Color::fromHex(0x0E141B);
    });

    scene::Object& eye = world.create("Main Camera");
    eye.setTag(render::kMainCameraTag);
    eye.setPosition({0, 2.2f, -1});
    eye.setEulerAngles({8, 0, 0});
    eye.addConfigured<render::Camera>([](render::Camera& camera) { camera.fieldOfView = 55; });
}

} // namespace

void registerRenderShowcase(scene::Registry& registry) { registry.addScene(kRenderShowcase, buildShowcase); }

} // namespace drive
