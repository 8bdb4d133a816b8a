#pragma once

#include "platform/core/Color.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/render/MeshData.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A meshed model: a small tree of named meshes, each with its rest transform, plus the places where things attach and
// where stickers go. It is plain data that a scene builder turns into objects.
//
// Model space is the game's: x right, y up, z forward along the barrel, in metres. The side that the player sees in
// first person is the left one (x < 0). Texture coordinates are projected from the side: u runs forward and v down,
// the same scale on both axes, so that a skin lies flat; the seen side takes the top half of the texture (v < 0.5) and
// the far side the bottom half, so a sticker placed on the seen side shows on that side only.
namespace model {

// What a part is made of, which decides its material: the body takes the skin, the rest keep their own look. Cloth
// is a woven fabric in its colour, such as a uniform's sleeve.
enum class Surface { Metal, Polymer, Body, Wood, Glass, Sight, Cloth };
constexpr auto enumNames(Surface) {
    return std::to_array<std::string_view>({"Metal", "Polymer", "Body", "Wood", "Glass", "Sight", "Cloth"});
}

// How a part moves against its parent: a slide travels `amount` metres along `axis`, a turn rotates `amount` degrees
// about `axis` through the part's origin. Animations drive the share of it from 0 (rest) to 1.
struct Motion {
    enum class Kind { None, Slide, Turn };
    Kind kind = Kind::None;
    core::Vec3 axis;
    float amount = 0;

    // The part's offset from its rest transform at a share of the motion.
    core::Vec3 offsetAt(float share) const { return kind == Kind::Slide ? axis * (amount * share) : core::Vec3{}; }
    core::Quat turnAt(float share) const {
        return kind == Kind::Turn ? core::angleAxis(amount * share, axis) : core::Quat{};
    }
};

struct Part {
    std::string name;
    int parent = -1;     // An index into the model's parts, always below this part's own; -1 for the root.
    core::Vec3 position; // Rest transform, relative to the parent.
    core::Quat rotation;
    Surface surface = Surface::Body;
    core::Color color;
    Motion motion;
    render::MeshData mesh; // In the part's own space.
};

// A named place on the model: where the muzzle is, where a hand holds, where a silencer screws on. `direction` is the
// way it points (a muzzle forward, a hand's palm towards the grip).
struct Mount {
    std::string name;
    int part = -1;       // The part it moves with, or -1 for the model itself.
    core::Vec3 position; // In that part's space.
    core::Vec3 direction;
};

// One place for a sticker, on the seen side. The sticker texture's coordinates are the part's texture coordinates
// times `tiling`, plus `offset`; it shows where they lie within 0..1.
struct StickerPlace {
    core::Vec2 tiling;
    core::Vec2 offset;
};

// The area of the model where a text is written, such as a kill tracker's display.
struct TextArea {
    std::string name;
    int part = -1;
    core::Vec3 position; // The centre of the text, in the part's space.
    core::Vec3 facing;   // The way the text faces.
    core::Vec2 size;     // Width and height in metres.
};

struct ModelMesh {
    std::string name; // The model, such as "AK47", or the knife kind, such as "Karambit".
    std::string category;
    std::vector<Part> parts; // Parents before their children.
    std::vector<Mount> mounts;
    std::vector<StickerPlace> stickerPlaces;
    std::vector<TextArea> textAreas;
    core::Vec3 boundsMin; // Of every part at rest, in model space.
    core::Vec3 boundsMax;

    int triangleCount() const;
    const Part* part(std::string_view name) const;
    int partIndex(std::string_view name) const;
    const Mount* mount(std::string_view name) const;

    // The part's rest transform in model space.
    core::Mat4 restTransform(int partIndex) const;

    // A mount's position and direction in model space, at rest.
    core::Vec3 mountPosition(const Mount& mount) const;
};

} // namespace model
