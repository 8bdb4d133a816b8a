/*
 * Turns the parsed data of a model into a checked `ModelDescription` and hands that to the mesher.
 * `loadModel` loads the asset and calls `readModel`, which reads the parts before mounts and
 * texts, since those look up parts by name. A fault does not stop the reading: it is rejected on
 * the field concerned, and the soundness of the whole data decides the result once, at the end.
 * What the category demands is compared last, when the names of all parts and mounts are known.
 */
#include "platform/model/ModelFile.h"

#include "platform/model/Mesher.h"
#include "platform/model/Polygon.h"

namespace model {
namespace {

// What each kind of model must offer the code that dresses and animates it.
struct Requirements {
    std::string_view category;
    std::vector<std::string_view> parts;
    std::vector<std::string_view> mounts;
    bool needsMovingAction = false; // A slide or bolt that travels when the gun fires.
};

// Built on the first call and kept until the program ends, so the pointers that `requirementsOf`
// gives out stay valid.
const std::vector<Requirements>& requirements() {
    static const std::vector<std::string_view> gunMounts{"muzzle",   "magazine", "ejection", "rightHand",
                                                         "leftHand", "silencer", "tracker"};
    // Rows without a fourth value leave `needsMovingAction` false. Names here must match those in
    // the model files letter for letter.
    static const std::vector<Requirements> table{
        {"Pistol", {"trigger", "magazine", "grip"}, gunMounts, true},
        {"Shotgun", {"trigger", "magazine", "grip"}, gunMounts, true},
        {"SMG", {"trigger", "magazine", "grip"}, gunMounts, true},
        {"Assault", {"trigger", "magazine", "grip"}, gunMounts, true},
        {"Sniper", {"trigger", "magazine", "grip", "scope"}, gunMounts, true},
        {"Knife", {"blade", "handle"}, {"rightHand", "tracker"}},
        {"Grenade", {"body", "spoon", "pin"}, {"rightHand"}},
        {"Hands",
         {"rightSleeve", "rightPalm", "rightIndex3", "rightThumb2", "leftSleeve", "leftPalm", "leftIndex3",
          "leftThumb2"},
         {"rightHand", "leftHand"}},
        {"Silencer", {"tube"}, {"mount"}},
        {"Tracker", {"case", "screen"}, {"mount"}},
    };
    return table;
}

// Compares exactly, case included: "Pistol" finds its row, "pistol" gives null, which the caller
// has to handle.
const Requirements* requirementsOf(std::string_view category) {
    for (const Requirements& entry : requirements())
        if (entry.category == category) return &entry;
    return nullptr;
}

// Works in two passes, because a rounded corner needs the corner after it, and the first one needs
// the last. Without `rounded` a third number is a fault, so each lathe item stays a single point.
// A rejected item is left out, and the corners after it move up.
std::vector<core::Vec2> readOutline(const core::Data& data, bool rounded) {
    std::vector<core::Vec3> corners;
    for (const core::Data& item : data.items()) {
        const std::vector<float> numbers = item.as<std::vector<float>>();
        if (numbers.size() == 2 || (rounded && numbers.size() == 3))
            corners.push_back({numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0});
        else
            item.reject(rounded ? "expected [forward, up] or [forward, up, radius]" : "expected [along, radius]");
    }
    std::vector<core::Vec2> outline;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const core::Vec3 corner = corners[i];
        if (corner.z <= 0) {
            outline.emplace_back(corner.x, corner.y);
            continue;
        }
        // The size is added before 1 is taken off because the index is unsigned: with four
        // corners, index 0 gives (0 + 4 - 1) % 4 = 3, the last one. Neighbours come from
        // `corners`, as `outline` may already hold arc points in their place.
        const core::Vec3 previous = corners[(i + corners.size() - 1) % corners.size()];
        const core::Vec3 next = corners[(i + 1) % corners.size()];
        addRoundedCorner(outline, {previous.x, previous.y}, {corner.x, corner.y}, {next.x, next.y}, corner.z);
    }
    return outline;
}

} // namespace

// Fields that belong to another kind of shape keep their defaults and are not read from the part.
Shape readShape(const core::Data& part) {
    Shape shape;
    const std::string kind = part["shape"].as<std::string>();
    if (kind == "profile") {
        shape.kind = Shape::Kind::Profile;
        shape.outline = readOutline(part["outline"], true);
        shape.depth = part["depth"].as<float>();
        shape.bevel = part["bevel"].valueOr(0.0f);
        // `inset` and `triangulate` expect counter-clockwise corners, so an outline written
        // clockwise is turned round instead of being refused.
        if (signedArea(shape.outline) < 0) std::ranges::reverse(shape.outline);
        // An outline of fewer than three corners is rejected here too, as `isSimple` returns false
        // for it.
        if (!isSimple(shape.outline)) part["outline"].reject("the outline crosses or touches itself");
        if (shape.depth <= 0) part["depth"].reject("expected a positive depth");
        // Both faces are bevelled, so two bevels must leave some depth between them: at a depth of
        // 0.04 a bevel of 0.015 passes and 0.02 does not.
        if (shape.bevel < 0 || shape.bevel * 2 >= shape.depth) part["bevel"].reject("expected 0 up to half the depth");
    } else if (kind == "lathe") {
        shape.kind = Shape::Kind::Lathe;
        shape.outline = readOutline(part["outline"], false);
        shape.segments = part["segments"].valueOr(12);
        shape.closed = part["closed"].valueOr(false);
        if (shape.outline.size() < 2) part["outline"].reject("expected at least two points");
        for (const core::Vec2& point : shape.outline)
            if (point.y < 0) part["outline"].reject("a radius is below zero");
        if (shape.segments < 4 || shape.segments > kMaxSegments || shape.segments % 2 != 0)
            part["segments"].reject(fmt::format("expected an even number from 4 to {}", kMaxSegments));
    } else if (kind == "box") {
        shape.kind = Shape::Kind::Box;
        shape.size = part["size"].as<core::Vec3>();
        shape.chamfer = part["chamfer"].valueOr(0.0f);
        if (glm::any(glm::lessThanEqual(shape.size, core::Vec3{0}))) part["size"].reject("expected positive sizes");
        if (shape.chamfer < 0 || shape.chamfer * 2 >= std::min({shape.size.x, shape.size.y, shape.size.z}))
            part["chamfer"].reject("expected 0 up to half the smallest size");
    } else {
        part["shape"].reject("expected \"profile\", \"lathe\" or \"box\"");
    }
    // Counted after rounding, where one corner can become four points: twelve rounded corners make
    // 48 and pass, thirteen make 52 and do not.
    if (static_cast<int>(shape.outline.size()) > kMaxOutlinePoints)
        part["outline"].reject(fmt::format("more than {} points, rounded corners included", kMaxOutlinePoints));
    return shape;
}

namespace {

Motion readMotion(const core::Data& part) {
    Motion motion;
    // If a part has both fields, "slide" wins and "turn about" is not read. A part with neither
    // keeps `Kind::None`.
    if (part.has("slide")) {
        const core::Vec3 travel = part["slide"].as<core::Vec3>();
        motion = {Motion::Kind::Slide, core::directionOf(travel), glm::length(travel)};
        if (motion.amount <= 0) part["slide"].reject("expected a travel that is not zero");
    } else if (part.has("turn about")) {
        const core::Vec3 axis = part["turn about"].as<core::Vec3>();
        motion = {Motion::Kind::Turn, core::directionOf(axis), part["degrees"].as<float>()};
        if (glm::length(axis) <= 0) part["turn about"].reject("expected an axis that is not zero");
    }
    return motion;
}

bool hasName(const auto& list, std::string_view name) {
    return std::ranges::any_of(list, [&](const auto& entry) { return entry.name == name; });
}

} // namespace

std::optional<ModelDescription> readModel(const core::Data& data) {
    ModelDescription model;
    model.name = data["name"].as<std::string>();
    model.category = data["category"].as<std::string>();
    const Requirements* required = requirementsOf(model.category);
    // The category is blamed only if the data was sound up to here, so an earlier fault does not
    // bring a second complaint.
    if (!required && data.isSound()) data["category"].reject("no such category");

    for (const core::Data& item : data["parts"].items()) {
        PartDescription part;
        part.name = item["name"].as<std::string>();
        part.parent = item["parent"].valueOr(std::string{});
        part.position = item["at"].valueOr(core::Vec3{});
        part.turn = item["turn"].valueOr(core::Vec3{});
        part.surface = item["surface"].as<Surface>();
        part.color = item["color"].as<core::Color>();
        part.shape = readShape(item);
        part.motion = readMotion(item);
        // Both lookups run before the part itself is added. So no part can be its own parent,
        // parents stand before their children, and the tree cannot hold a cycle.
        if (hasName(model.parts, part.name)) item["name"].reject("a part of that name comes earlier");
        if (!part.parent.empty() && !hasName(model.parts, part.parent))
            item["parent"].reject("no part of that name comes earlier");
        model.parts.push_back(std::move(part));
    }
    for (const core::Data& item : data["mounts"].optionalItems()) {
        MountDescription mount{item["name"].as<std::string>(), item["part"].valueOr(std::string{}),
                               item["at"].as<core::Vec3>(), item["facing"].valueOr(core::kForward)};
        if (!mount.part.empty() && !hasName(model.parts, mount.part)) item["part"].reject("no such part");
        model.mounts.push_back(std::move(mount));
    }
    for (const core::Data& item : data["stickers"].optionalItems()) {
        const StickerDescription sticker{item["centre"].as<core::Vec2>(), item["size"].as<core::Vec2>()};
        if (sticker.size.x <= 0 || sticker.size.y <= 0) item["size"].reject("expected positive sizes");
        model.stickers.push_back(sticker);
    }
    if (model.stickers.size() > kMaxStickerPlaces)
        data["stickers"].reject(fmt::format("more than {} places", kMaxStickerPlaces));
    // A text without "facing" looks to the left, the side that the player sees.
    for (const core::Data& item : data["texts"].optionalItems()) {
        TextAreaDescription text{item["name"].as<std::string>(), item["part"].valueOr(std::string{}),
                                 item["at"].as<core::Vec3>(), item["facing"].valueOr(-core::kRight),
                                 item["size"].as<core::Vec2>()};
        if (!text.part.empty() && !hasName(model.parts, text.part)) item["part"].reject("no such part");
        model.textAreas.push_back(std::move(text));
    }

    // Without a row there is nothing to compare with, and the data is already unsound by then.
    if (required) {
        for (const std::string_view name : required->parts)
            if (!hasName(model.parts, name))
                data["parts"].reject(fmt::format("a {} needs a part \"{}\"", model.category, name));
        for (const std::string_view name : required->mounts)
            if (!hasName(model.mounts, name))
                data["mounts"].reject(fmt::format("a {} needs a mount \"{}\"", model.category, name));
        // Name and motion must both fit: a part "bolt" that only has "turn about" does not count.
        const bool hasAction = std::ranges::any_of(model.parts, [](const PartDescription& part) {
            return (part.name == "slide" || part.name == "bolt") && part.motion.kind == Motion::Kind::Slide;
        });
        if (required->needsMovingAction && !hasAction)
            data["parts"].reject("a gun needs a part \"slide\" or \"bolt\" that slides");
    }
    if (!data.isSound()) return std::nullopt;
    return model;
}

std::optional<ModelMesh> loadModel(std::string_view path) {
    const core::Data data = core::Data::loadAsset(path);
    std::optional<ModelDescription> description = readModel(data);
    if (!description) return std::nullopt;
    // The mesher relies on the checks above, so it gets only descriptions that passed them.
    return meshModel(*description);
}

} // namespace model
