/*
 * Builds the case and key models from boxes and cylinders in code, and the place and camera that
 * show such models in a menu. Small functions gather the solids of one material into a single
 * mesh; part() puts a mesh and its material on a new child object. The builders then join the
 * parts under a root and return the objects that move, such as the lid, with the renderers of the
 * tier-coloured trim. A stage is made in order: menuStagePlace first, then menuStageCamera, which
 * reads the place's position and turn.
 */
#include "scenes/main_menu/CaseModels.h"

#include "platform/animation/Animator.h"
#include "platform/render/Graphics.h"
#include "platform/render/Shapes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace scenes::main_menu {

namespace {

using core::Vec3;
namespace shapes = render::shapes;

// Shapes are centred on their origin, so the code below works in halves: the body reaches 0.32 to
// each side, 0.13 up and down and 0.20 to front and back.
constexpr Vec3 kBody{0.64f, 0.26f, 0.40f}; // Width, height and depth of the case below its lid.
constexpr float kLidHeight = 0.085f;
constexpr float kTrim = 0.03f;  // The coloured bands' thickness.
constexpr float kGuard = 0.07f; // The corner guards' edge.
constexpr core::Color kShell = core::Color::fromHex(0x4C5A6A);
constexpr core::Color kRubber = core::Color::fromHex(0x20262E);
constexpr core::Color kSteel = core::Color::fromHex(0xB8C2CC);

// Each call makes a material of its own, so the trims of body and lid do not share one; to
// recolour a model, go through all the trim renderers that it returns.
render::MaterialPtr lit(core::Color color, float specular) {
    auto material = std::make_shared<render::Material>(nullptr, color);
    material->specular = specular;
    return material;
}

// Additive and unlit, so it brightens what is behind it whatever the scene's light; double-sided,
// so the far wall of a beam adds its light as well.
render::MaterialPtr glow(core::Color color, float alpha) {
    auto material = std::make_shared<render::Material>(nullptr, color.withAlpha(alpha));
    material->shading = render::Shading::Unlit;
    material->blend = render::Blend::Additive;
    material->doubleSided = true;
    return material;
}

core::Mat4 at(Vec3 position) { return glm::translate(core::Mat4{1}, position); }

core::Mat4 turned(Vec3 position, float degrees, Vec3 axis) {
    // The rotation is multiplied on the right of the translation, so a solid is first turned about
    // its own centre and then moved. The other order would swing it around the parent's origin.
    return glm::rotate(at(position), glm::radians(degrees), axis);
}

render::MeshRenderer& meshOn(scene::Object& object, const render::MeshData& mesh, render::MaterialPtr material) {
    auto& renderer = object.add<render::MeshRenderer>();
    renderer.setMesh(std::make_shared<render::Mesh>(mesh));
    renderer.setSharedMaterial(std::move(material));
    return renderer;
}

scene::Object& part(scene::World& world, scene::Object& parent, std::string_view name, const render::MeshData& mesh,
                    render::MaterialPtr material) {
    scene::Object& object = world.create(name, &parent);
    meshOn(object, mesh, std::move(material));
    return object;
}

// The body's shell: the box with ribs down its front and back, grips at its sides and feet below.
render::MeshData bodyShell() {
    render::MeshData mesh = shapes::box(kBody);
    // A rib is 0.02 deep and centred 0.008 beyond the face at 0.20, so it spans 0.198 to 0.218:
    // slightly sunk in, which leaves no gap behind it.
    for (float x : {-0.2f, -0.07f, 0.07f, 0.2f}) {
        shapes::append(mesh, shapes::box({0.03f, kBody.y * 0.62f, 0.02f}), at({x, -0.02f, kBody.z / 2 + 0.008f}));
        shapes::append(mesh, shapes::box({0.03f, kBody.y * 0.62f, 0.02f}), at({x, -0.02f, -kBody.z / 2 - 0.008f}));
    }
    for (float side : {-1.0f, 1.0f})
        shapes::append(mesh, shapes::box({0.02f, 0.05f, 0.16f}), at({side * (kBody.x / 2 + 0.01f), 0.03f, 0}));
    return mesh;
}

// Corner guards of the body and the lid, and the feet.
render::MeshData guards(float height, float top) {
    // `top` is the height of the guards' centres, not of their upper ends: the body passes 0 for
    // guards centred on it, the lid half its own height.
    render::MeshData mesh;
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f}) {
            // Sideways the centre is 0.32 - 0.035 + 0.012 = 0.297, so the guard's outer face comes
            // to 0.332, standing 0.012 proud of the body.
            const Vec3 corner{x * (kBody.x / 2 - kGuard / 2 + 0.012f), top, z * (kBody.z / 2 - kGuard / 2 + 0.012f)};
            shapes::append(mesh, shapes::box({kGuard, height, kGuard}), at(corner));
        }
    return mesh;
}

// The tier's bands: around the body under the lid's seam and around its foot.
render::MeshData bodyTrim() {
    render::MeshData mesh;
    // The bands are centred at 0.10 and -0.10. The upper one spans 0.085 to 0.115 and so stays
    // clear of the seam at 0.13.
    for (float y : {kBody.y / 2 - 0.03f, -kBody.y / 2 + 0.03f}) {
        shapes::append(mesh, shapes::box({kBody.x + 0.012f, kTrim, kTrim}), at({0, y, kBody.z / 2}));
        shapes::append(mesh, shapes::box({kBody.x + 0.012f, kTrim, kTrim}), at({0, y, -kBody.z / 2}));
        shapes::append(mesh, shapes::box({kTrim, kTrim, kBody.z + 0.012f}), at({kBody.x / 2, y, 0}));
        shapes::append(mesh, shapes::box({kTrim, kTrim, kBody.z + 0.012f}), at({-kBody.x / 2, y, 0}));
    }
    // The emblem on the front: a diamond over the lock plate.
    shapes::append(mesh, shapes::box({0.07f, 0.07f, 0.012f}), turned({0, -0.035f, kBody.z / 2 + 0.02f}, 45, {0, 0, 1}));
    return mesh;
}

// The lock plate and the two latches, steel.
render::MeshData hardware() {
    render::MeshData mesh = shapes::box({0.12f, 0.09f, 0.02f});
    shapes::append(mesh, shapes::cylinder(0.018f, 0.02f, 16), turned({0, 0.06f, 0.012f}, 90, {1, 0, 0}));
    // Plate and lock cylinder are first built around the plate's centre, then moved to the body's
    // front as one, so their places relative to each other hold wherever the plate goes.
    render::MeshData placed;
    shapes::append(placed, mesh, at({0, kBody.y / 2 - 0.07f, kBody.z / 2 + 0.012f}));
    for (float x : {-0.2f, 0.2f}) {
        // A latch spans 0.0675 to 0.1525 in height and so crosses the seam at 0.13. It belongs to
        // the body and stays behind when the lid opens.
        shapes::append(placed, shapes::box({0.06f, 0.085f, 0.025f}),
                       at({x, kBody.y / 2 - 0.02f, kBody.z / 2 + 0.014f}));
        shapes::append(placed, shapes::box({0.04f, 0.02f, 0.03f}), at({x, kBody.y / 2 + 0.03f, kBody.z / 2 + 0.012f}));
    }
    return placed;
}

// The lid's solids, placed from its hinge at the back: it reaches forward along +z.
render::MeshData lidShell() {
    render::MeshData mesh = shapes::box({kBody.x, kLidHeight, kBody.z});
    render::MeshData placed;
    // Moved by half its height and depth, the box spans 0 to 0.085 upwards and 0 to 0.40 forwards.
    // Its origin is then the lower back edge, and turning the lid object swings it about that
    // edge.
    shapes::append(placed, mesh, at({0, kLidHeight / 2, kBody.z / 2}));
    return placed;
}

render::MeshData lidTrim() {
    render::MeshData mesh;
    // In the lid's own frame the back is at z = 0 and the front at the full depth, so these bands
    // are not placed at plus and minus half the depth as the body's are.
    const float y = kLidHeight * 0.35f;
    shapes::append(mesh, shapes::box({kBody.x + 0.012f, kTrim, kTrim}), at({0, y, kBody.z}));
    shapes::append(mesh, shapes::box({kBody.x + 0.012f, kTrim, kTrim}), at({0, y, 0}));
    shapes::append(mesh, shapes::box({kTrim, kTrim, kBody.z + 0.012f}), at({kBody.x / 2, y, kBody.z / 2}));
    shapes::append(mesh, shapes::box({kTrim, kTrim, kBody.z + 0.012f}), at({-kBody.x / 2, y, kBody.z / 2}));
    // The raised plate on top, the tier's colour seen from afar.
    shapes::append(mesh, shapes::box({kBody.x * 0.8f, 0.018f, kBody.z * 0.74f}),
                   at({0, kLidHeight + 0.009f, kBody.z / 2}));
    return mesh;
}

// The carrying handle across the lid: two posts and a bar.
render::MeshData handle() {
    render::MeshData mesh;
    const float top = kLidHeight + 0.02f;
    for (float x : {-0.11f, 0.11f})
        shapes::append(mesh, shapes::box({0.03f, 0.05f, 0.04f}), at({x, top + 0.025f, kBody.z / 2}));
    // The bar is a cylinder, upright by default, laid along x by the turn about z. At 0.26 long it
    // reaches 0.13 to each side, just past the posts, which end at 0.125.
    shapes::append(mesh, shapes::cylinder(0.016f, 0.26f, 16), turned({0, top + 0.06f, kBody.z / 2}, 90, {0, 0, 1}));
    return mesh;
}

// The light inside: a bright floor and a beam that rises from the open case.
void lightInside(scene::World& world, scene::Object& light, core::Color color) {
    // Floor, beam and core are each raised by half their height, so all start at y = 0 of the
    // light object, and stretching that object in y makes them grow upwards from there.
    part(world, light, "Glow", shapes::box({kBody.x * 0.9f, 0.01f, kBody.z * 0.85f}), glow(color, 0.9f))
        .setLocalPosition({0, 0.005f, 0});
    scene::Object& beam = part(world, light, "Beam", shapes::cylinder(0.22f, 0.9f, 24), glow(color, 0.28f));
    beam.setLocalPosition({0, 0.45f, 0});
    // Squeezes the round beam to the case's oblong opening: radii of 0.264 across and 0.176 in
    // depth, within the body's 0.32 and 0.20.
    beam.setLocalScale({1.2f, 1, 0.8f});
    part(world, light, "Core", shapes::cylinder(0.1f, 1.2f, 16), glow(core::kWhite, 0.22f))
        .setLocalPosition({0, 0.6f, 0});
}

} // namespace

CaseModelParts buildCaseModel(scene::World& world, scene::Object* parent, core::Color trimColor, bool animated) {
    scene::Object& root = world.create("Case", parent);
    scene::Object& body = world.create("Body", &root);
    // Raised by half its height, the body stands on the root's origin, so placing the root places
    // the underside of the case.
    body.setLocalPosition({0, kBody.y / 2, 0});
    std::vector<core::Handle<render::Renderer>> trim;
    part(world, body, "Shell", bodyShell(), lit(kShell, 0.35f));
    part(world, body, "Guards", guards(kBody.y + 0.01f, 0), lit(kRubber, 0.05f));
    trim.emplace_back(*part(world, body, "Trim", bodyTrim(), lit(trimColor, 0.5f)).get<render::MeshRenderer>());
    part(world, body, "Hardware", hardware(), lit(kSteel, 0.8f));

    scene::Object& lid = world.create("Lid", &root);
    // The hinge: the upper back edge of the body, at 0.26 up and 0.20 back.
    lid.setLocalPosition({0, kBody.y, -kBody.z / 2});
    part(world, lid, "LidShell", lidShell(), lit(kShell, 0.35f));
    // The guards are built around a centre, while the lid starts at its hinge, so they are moved
    // forward by half the depth.
    part(world, lid, "LidGuards", guards(kLidHeight + 0.012f, kLidHeight / 2), lit(kRubber, 0.05f))
        .setLocalPosition({0, 0, kBody.z / 2});
    trim.emplace_back(*part(world, lid, "LidTrim", lidTrim(), lit(trimColor, 0.5f)).get<render::MeshRenderer>());
    part(world, lid, "Handle", handle(), lit(kRubber, 0.1f));

    scene::Object& light = world.create("Light", &root);
    light.setLocalPosition({0, kBody.y - 0.02f, 0});
    // With no height the beam is flat; it rises as the y scale grows from 0 to 1.
    light.setLocalScale({1, 0, 1});
    lightInside(world, light, trimColor);

    if (animated) {
        auto& animator = root.add<animation::Animator>("animations/case/case.json");
        // The case rests closed until its animator is switched on; the key's animator, below, is
        // left on.
        animator.setEnabled(false);
    }
    return {root, lid, light, std::move(trim)};
}

KeyModelParts buildKeyModel(scene::World& world, scene::Object* parent, core::Color trimColor, bool animated) {
    scene::Object& root = world.create("Key", parent);
    // An object between root and parts, so that the key can be turned while the root keeps the
    // place it was given.
    scene::Object& turn = world.create("Turn", &root);
    std::vector<core::Handle<render::Renderer>> trim;
    // Along +z from the bow to the bit; the bow stands upright, facing the viewer.
    render::MeshData bow = shapes::cylinder(0.055f, 0.018f, 32);
    render::MeshData bowPlaced;
    shapes::append(bowPlaced, bow, turned({0, 0, -0.07f}, 90, {1, 0, 0}));
    shapes::append(bowPlaced, shapes::box({0.03f, 0.03f, 0.03f}), at({0, 0, -0.02f}));
    trim.emplace_back(*part(world, turn, "Bow", bowPlaced, lit(trimColor, 0.6f)).get<render::MeshRenderer>());
    // No real opening but a dark disc: it spans z from -0.096 to -0.074 and the bow ends at
    // -0.079, so it shows on the bow's back face, away from the bit.
    render::MeshData hole;
    shapes::append(hole, shapes::cylinder(0.022f, 0.022f, 24), turned({0, 0, -0.085f}, 90, {1, 0, 0}));
    part(world, turn, "BowHole", hole, lit(kRubber, 0.1f));
    render::MeshData steel;
    shapes::append(steel, shapes::cylinder(0.011f, 0.17f, 16), turned({0, 0, 0.07f}, 90, {1, 0, 0}));
    // Each tooth is 0.008 shorter than the one before and its centre 0.004 higher, so the tops
    // stay level at -0.007, inside the shaft's radius of 0.011, and only the lower ends step:
    // -0.037, -0.029, -0.021.
    for (int tooth = 0; tooth < 3; ++tooth)
        shapes::append(
            steel, shapes::box({0.012f, 0.03f - 0.008f * static_cast<float>(tooth), 0.016f}),
            at({0, -0.022f + 0.004f * static_cast<float>(tooth), 0.11f + 0.026f * static_cast<float>(tooth)}));
    part(world, turn, "Shaft", steel, lit(kSteel, 0.9f));
    if (animated) root.add<animation::Animator>("animations/case/key.json");
    return {root, turn, std::move(trim)};
}

scene::Object& menuStagePlace(scene::World& world, std::string_view name, core::Vec3 position) {
    scene::Object& place = world.create(name);
    place.setPosition(position);
    // The default sky's sun serves when the world has no graphics system. The direction is read
    // once, so a later change of sky does not turn a place already made.
    Vec3 sun = render::Sky{}.towardsSun;
    if (const auto* graphics = world.findSystem<render::Graphics>()) sun = graphics->sky.towardsSun;
    // Half way between the sun and the viewer's left, so that fronts are lit and sides keep some shade.
    const float yaw = glm::degrees(std::atan2(sun.x, sun.z)) + 35;
    // Only the sun's compass direction counts, not its height: a sun along +z gives a yaw of 0 +
    // 35 = 35 degrees, one along +x gives 90 + 35 = 125.
    place.setEulerAngles({0, yaw, 0});
    return place;
}

render::Camera& menuStageCamera(scene::World& world, scene::Object& place, core::Vec3 eye, core::Vec3 target,
                                float fieldOfView) {
    scene::Object& cameraObject = world.create("StageCamera", &place);
    cameraObject.setLocalPosition(eye);
    // Eye and target are both given in the place's own frame, but lookAt wants a world point, so
    // the target is turned and moved by the place here. Position and turn the place first; moving
    // it later carries the camera along as its child.
    cameraObject.lookAt(place.position() + place.rotation() * target);
    auto& camera = cameraObject.add<render::Camera>();
    camera.fieldOfView = fieldOfView;
    camera.onlyInOverlay = true;
    // Clearing depth but not colour leaves what is already drawn as the backdrop, while the
    // stage's models are not hidden by its depths.
    camera.clearFlags = render::ClearFlags::DepthOnly;
    camera.nearClip = 0.05f;
    camera.farClip = 30;
    return camera;
}

} // namespace scenes::main_menu
