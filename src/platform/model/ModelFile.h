#pragma once

#include "platform/core/Data.h"
#include "platform/model/ModelMesh.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text form of a model, as it stands under assets/weapons/models/: what each part is shaped like, where it sits
// and how it moves. Reading checks everything the mesher relies on; a fault is logged with the file's name and the
// field, and the model is then not read at all.
//
// A file holds "name", "category" (which decides the parts and mounts it must have), "parts", "mounts", "stickers"
// and "texts". A part is one of three shapes, all in the part's own space, lengths in metres:
//   "profile": a side outline of [forward, up] corners (a third number rounds that corner with that radius),
//              extruded "depth" across, centred on x = 0, with a "bevel" on both faces;
//   "lathe":   an outline of [along, radius] points turned about the part's z axis in "segments" steps; an open
//              outline is closed with flat caps where its ends are off the axis, a "closed" one is a ring;
//   "box":     a "size" [across, up, forward] with chamfered edges, "chamfer" metres wide.
// A part is placed with "at" (relative to its "parent"), turned by "turn" (pitch, yaw, roll in degrees), made of a
// "surface" with a "color", and may move: "slide" [x, y, z] metres, or "turn about" [x, y, z] with "degrees".
namespace model {

struct Shape {
    enum class Kind { Profile, Lathe, Box };
    Kind kind = Kind::Profile;
    std::vector<core::Vec2> outline; // With rounded corners already replaced by arcs.
    float depth = 0;
    float bevel = 0;
    int segments = 0;
    bool closed = false;
    core::Vec3 size;
    float chamfer = 0;
};

struct PartDescription {
    std::string name;
    std::string parent;
    core::Vec3 position;
    core::Vec3 turn;
    Surface surface = Surface::Body;
    core::Color color;
    Shape shape;
    Motion motion;
};

struct MountDescription {
    std::string name;
    std::string part;
    core::Vec3 position; // In model space, at rest.
    core::Vec3 direction;
};

// A sticker's place as seen from the seen side: its centre [forward, up] and its size, in model space.
struct StickerDescription {
    core::Vec2 centre;
    core::Vec2 size;
};

struct TextAreaDescription {
    std::string name;
    std::string part;
    core::Vec3 position; // In model space, at rest.
    core::Vec3 facing;
    core::Vec2 size;
};

struct ModelDescription {
    std::string name;
    std::string category;
    std::vector<PartDescription> parts;
    std::vector<MountDescription> mounts;
    std::vector<StickerDescription> stickers;
    std::vector<TextAreaDescription> textAreas;
};

// Limits that keep a model cheap to draw and its outline readable.
inline constexpr int kMaxOutlinePoints = 48;
inline constexpr int kMaxSegments = 48;
inline constexpr int kMaxStickerPlaces = 4;

std::optional<ModelDescription> readModel(const core::Data& data);

// One part's shape as a part writes it ("shape" and the fields of that kind), checked as `readModel` checks it.
Shape readShape(const core::Data& part);

// Reads and meshes the file at this path under assets/.
std::optional<ModelMesh> loadModel(std::string_view path);

} // namespace model
