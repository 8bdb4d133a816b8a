#include "platform/level/PropObjects.h"

#include "platform/level/FacingCamera.h"
#include "platform/level/GroundDestructionController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"

namespace level {
namespace {

using core::Color;

// Adds the quad a, b, c, d (in order round its edge) facing `outward`, whichever way round the corners were given.
void addQuad(render::MeshData& mesh, std::array<Vec3, 4> corners, Vec3 outward, Color tint, float uvScale = 1) {
    // The winding by the whole outline, so that a quad with two corners in one place (a wedge) turns the right way.
    Vec3 turning{0};
    for (std::size_t index = 0; index < corners.size(); ++index)
        turning += glm::cross(corners[index], corners[(index + 1) % corners.size()]);
    if (glm::dot(turning, outward) < 0) std::swap(corners[1], corners[3]);
    const Vec3 normal = glm::normalize(outward);
    // Texture coordinates run across the face's own plane, so that planks and snow lie straight on every side.
    // A level face takes one grain throughout, so that the wedges of a round piece read as one board.
    Vec3 across = std::abs(normal.y) > 0.9f ? Vec3{1, 0, 0} : corners[1] - corners[0];
    if (glm::length(across) < 1e-5f) across = corners[2] - corners[1];
    across = glm::normalize(across - normal * glm::dot(across, normal));
    const Vec3 up = glm::cross(normal, across);
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec3& corner : corners) {
        mesh.vertices.push_back({.position = corner,
                                 .normal = normal,
                                 .uv = Vec2{glm::dot(corner, across), glm::dot(corner, up)} * uvScale,
                                 .color = render::Pixel::from(tint)});
    }
    for (const std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u})
        mesh.indices.push_back(base + index);
}

void addMesh(scene::Object& object, render::MeshData data, const render::MaterialPtr& material, bool unmoving) {
    auto& renderer = object.add<render::MeshRenderer>();
    renderer.setMesh(std::make_shared<render::Mesh>(std::move(data)));
    renderer.setSharedMaterial(material);
    renderer.setStatic(unmoving);
}

// The board: a thin box in its object's x-y plane, its face towards -z (where the viewer stands), rimmed.
constexpr float kBoardAspect = 0.55f; // Height to width.
constexpr float kBoardDepth = 0.12f;
constexpr float kRimWidth = 0.07f;
constexpr float kLetterHeightOfBoard = 0.42f;

render::MeshData boardMesh(float width, Color face, Color rim) {
    render::MeshData mesh;
    const float w = width * 0.5f, h = width * kBoardAspect * 0.5f, d = kBoardDepth * 0.5f;
    const auto box = [&](Vec3 low, Vec3 high, Color tint) {
        const auto at = [&](int x, int y, int z) {
            return Vec3{x ? high.x : low.x, y ? high.y : low.y, z ? high.z : low.z};
        };
        addQuad(mesh, {at(0, 0, 0), at(1, 0, 0), at(1, 1, 0), at(0, 1, 0)}, {0, 0, -1}, tint);
        addQuad(mesh, {at(0, 0, 1), at(1, 0, 1), at(1, 1, 1), at(0, 1, 1)}, {0, 0, 1}, tint);
        addQuad(mesh, {at(0, 0, 0), at(0, 0, 1), at(0, 1, 1), at(0, 1, 0)}, {-1, 0, 0}, tint);
        addQuad(mesh, {at(1, 0, 0), at(1, 0, 1), at(1, 1, 1), at(1, 1, 0)}, {1, 0, 0}, tint);
        addQuad(mesh, {at(0, 1, 0), at(1, 1, 0), at(1, 1, 1), at(0, 1, 1)}, {0, 1, 0}, tint);
        addQuad(mesh, {at(0, 0, 0), at(1, 0, 0), at(1, 0, 1), at(0, 0, 1)}, {0, -1, 0}, tint);
    };
    box({-w, -h, -d}, {w, h, d}, rim);
    // The face stands a little proud of the rim on both sides, so that the rim frames it.
    box({-w + kRimWidth, -h + kRimWidth, -d - 0.01f}, {w - kRimWidth, h - kRimWidth, d + 0.01f}, face);
    // A bracket ties the board to the post below it.
    box({-0.05f, -h - 0.25f, -0.04f}, {0.05f, -h, 0.04f}, rim);
    return mesh;
}

// A deck piece: the part of a ring between two angles (radians) and two radii, as a slab `thickness` thick whose top
// lies at y = 0 of the deck. Around its own middle, which it returns.
constexpr float kDeckThickness = 0.12f;
constexpr float kCrack = 0.03f;      // The gap between pieces, in metres, so that the rings read as breakable.
constexpr float kArcStep = 0.4f;     // Radians of a piece's curved sides that one straight edge stands for.
constexpr float kFloatAbove = 0.03f; // Of a floating piece's top above the water.

struct DeckPiece {
    render::MeshData mesh;
    Vec3 middle;
};

DeckPiece deckPiece(float from, float to, float inner, float outer, Color tint) {
    const float gapAngle = inner > 0 ? kCrack / inner : 0;
    const float a0 = from + gapAngle * 0.5f, a1 = to - gapAngle * 0.5f;
    const float r0 = inner > 0 ? inner + kCrack * 0.5f : 0, r1 = outer - kCrack * 0.5f;
    const float mid = (a0 + a1) * 0.5f;
    const float rm = (r0 + r1) * 0.5f;
    DeckPiece piece;
    piece.middle = {std::cos(mid) * rm, -kDeckThickness * 0.5f, std::sin(mid) * rm};
    const auto at = [&](float angle, float radius, float y) {
        return Vec3{std::cos(angle) * radius, y, std::sin(angle) * radius} - piece.middle;
    };
    const float top = 0, bottom = -kDeckThickness;
    const Color side = Color{tint.r * 0.8f, tint.g * 0.8f, tint.b * 0.8f, 1};
    const float uv = 1 / 2.0f; // One texture repeat every two metres, as on the map's own surfaces.
    const int steps = std::max(2, static_cast<int>(std::ceil((a1 - a0) / kArcStep)));
    for (int step = 0; step < steps; ++step) {
        const float b0 = a0 + (a1 - a0) * static_cast<float>(step) / static_cast<float>(steps);
        const float b1 = a0 + (a1 - a0) * static_cast<float>(step + 1) / static_cast<float>(steps);
        addQuad(piece.mesh, {at(b0, r0, top), at(b1, r0, top), at(b1, r1, top), at(b0, r1, top)}, core::kUp, tint, uv);
        const Vec3 outward{std::cos((b0 + b1) * 0.5f), 0, std::sin((b0 + b1) * 0.5f)};
        addQuad(piece.mesh, {at(b0, r1, bottom), at(b1, r1, bottom), at(b1, r1, top), at(b0, r1, top)}, outward, side,
                uv);
        if (r0 > 0) {
            addQuad(piece.mesh, {at(b0, r0, bottom), at(b1, r0, bottom), at(b1, r0, top), at(b0, r0, top)}, -outward,
                    side, uv);
        }
        addQuad(piece.mesh, {at(b0, r0, bottom), at(b1, r0, bottom), at(b1, r1, bottom), at(b0, r1, bottom)},
                -core::kUp, side, uv);
    }
    if (a1 - a0 < 2 * core::kPi - 1e-3f) {
        for (const float edge : {a0, a1}) {
            const Vec3 outward =
                edge == a0 ? Vec3{std::sin(edge), 0, -std::cos(edge)} : Vec3{-std::sin(edge), 0, std::cos(edge)};
            addQuad(piece.mesh, {at(edge, r0, bottom), at(edge, r1, bottom), at(edge, r1, top), at(edge, r0, top)},
                    outward, side, uv);
        }
    }
    return piece;
}

// The pieces of each ring, from the middle out: the middle whole, then more pieces the longer the ring.
int piecesOfRing(int ring) { return ring == 0 ? 1 : 4 + 2 * ring; }

constexpr int kWallZones = 12;
constexpr float kFloorZoneHeight = 0.1f; // Metres above the tank's floor.

} // namespace

void addBillboard(scene::Object& parent, const Feature& billboard, const SurfaceMaterials& materials) {
    scene::Object& sign = parent.addChild("Billboard");
    // The board's middle hangs above the bracket, at the post's top.
    const float half = billboard.size * kBoardAspect * 0.5f;
    sign.setPosition(billboard.position + Vec3{0, half + 0.25f, 0});
    sign.setEulerAngles({0, billboard.yaw, 0});
    addMesh(sign, boardMesh(billboard.size, billboard.tint, billboard.accent),
            materials[static_cast<std::size_t>(Surface::Plain)], false);
    if (!billboard.text.empty()) {
        scene::Object& word = sign.addChild("Word");
        word.setLocalPosition({0, 0, -kBoardDepth * 0.5f - 0.02f});
        auto& text = word.add<render::TextMesh>();
        text.text = billboard.text;
        text.color = billboard.accent;
        text.lineHeight = billboard.size * kBoardAspect * kLetterHeightOfBoard;
    }
    sign.add<FacingCamera>();
}

void addBreakingGround(scene::Object& parent, const Feature& ground, const SurfaceMaterials& materials) {
    scene::Object& deck = parent.addChild("BreakingGround");
    deck.setPosition(ground.position);
    deck.setEulerAngles({0, ground.yaw, 0});
    const float waterLevel = ground.position.y - ground.depth;
    auto& controller = deck.addConfigured<GroundDestructionController>([&](GroundDestructionController& breaking) {
        // A floating piece settles with its middle at the water line that it is given.
        breaking.waterLevel = waterLevel + kFloatAbove - kDeckThickness * 0.5f;
    });
    const render::MaterialPtr& material = materials[static_cast<std::size_t>(ground.surface)];
    const float ringWidth = ground.size / static_cast<float>(ground.rings);
    for (int ring = 0; ring < ground.rings; ++ring) {
        scene::Object& outline = deck.addChild(fmt::format("Outline {}", ring));
        controller.groundOutlinesList.emplace_back(&outline);
        const int count = piecesOfRing(ring);
        const float offset =
            0.37f * static_cast<float>(ring); // So that the cracks of neighbouring rings do not line up.
        for (int index = 0; index < count; ++index) {
            const float from = offset + 2 * core::kPi * static_cast<float>(index) / static_cast<float>(count);
            const float to = offset + 2 * core::kPi * static_cast<float>(index + 1) / static_cast<float>(count);
            DeckPiece piece = deckPiece(from, to, ringWidth * static_cast<float>(ring),
                                        ringWidth * static_cast<float>(ring + 1), ground.tint);
            scene::Object& object = outline.addChild(fmt::format("Piece {}", index));
            object.setLocalPosition(piece.middle);
            // Each piece lies along its ring: its own z axis points out from the middle, so that its collider (the
            // box that its middle part fills) can be a plain box.
            const float mid = (from + to) * 0.5f;
            const core::Quat along = ring == 0 ? core::Quat{} : core::lookRotation({std::cos(mid), 0, std::sin(mid)});
            object.setLocalRotation(along);
            const core::Quat into = glm::inverse(along);
            for (render::Vertex& vertex : piece.mesh.vertices) {
                vertex.position = into * vertex.position;
                vertex.normal = into * vertex.normal;
            }
            // Kept inside the piece's own outline, so that a loose piece never starts inside the tank's wall.
            const float across = ring == 0 ? ringWidth * 1.3f : ringWidth * static_cast<float>(ring) * (to - from);
            const float radial = ring == 0 ? ringWidth * 1.3f : ringWidth * 0.8f;
            object.add<physics::BoxCollider>(Vec3{across, kDeckThickness, radial});
            addMesh(object, std::move(piece.mesh), material, true);
        }
    }
    // The tank's wall, just inside it, and its floor.
    for (int index = 0; index < kWallZones; ++index) {
        const float angle = 360.0f * static_cast<float>(index) / kWallZones;
        scene::Object& zone = deck.addChild("OutlineCollider");
        zone.setLocalRotation(core::fromEuler({0, angle, 0}));
        zone.setLocalPosition(zone.localRotation() * Vec3{0, -ground.depth, ground.size});
        zone.setLayer(physics::kIgnoreCastsLayer);
        const float side = 2 * ground.size * std::tan(core::kPi / kWallZones);
        zone.add<physics::BoxCollider>(Vec3{side, 0.6f, 0.12f}).setTrigger(true);
    }
    scene::Object& bottom = deck.addChild("BottomDestroyer");
    // Low enough that a piece bobbing after its fall never reaches it, and one lying on the floor always does.
    bottom.setPosition({ground.position.x, kFloorZoneHeight * 0.5f, ground.position.z});
    bottom.setLayer(physics::kIgnoreCastsLayer);
    bottom.add<physics::BoxCollider>(Vec3{ground.size * 1.4f, kFloorZoneHeight, ground.size * 1.4f}).setTrigger(true);
}

} // namespace level
