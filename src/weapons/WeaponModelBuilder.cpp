/*
 * Turns weapon shapes into trees of scene objects and hands back the handles that dressers work
 * on. Loading comes first: buildWeaponModel collects the shapes it can get before it makes an
 * object, then gives each kind a holder, its parts, its mounts, its attachables and its moves.
 * Parts are kept by index, since child parts, mounts and text areas name the part they hang on by
 * that index, a negative one meaning the holder. Mounts and text are therefore made only after the
 * whole part list is complete.
 */
#include "weapons/WeaponModelBuilder.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/EnumNames.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Object.h"
#include "weapons/BodyPart.h"
#include "weapons/MovingPart.h"
#include "weapons/WeaponMoves.h"
#include "weapons/WeaponSounds.h"

namespace weapons {
namespace {

using core::Vec3;

// Dark digits on the tracker's amber screen, as such displays are lit.
constexpr core::Color kTrackerDigits = core::Color::fromHex(0x1A0A00);
// The text sits this far in front of the screen, so that it never fights the screen for depth.
constexpr float kTextLift = 0.0004f;

// The one index reads parts, meshes and materials alike, so the three lists of a shape must run in
// step. A MovingPart is given the rest position and rotation that the object has just received.
scene::Object& makePart(scene::Object& parent, const WeaponShape& shape, std::size_t index) {
    const model::Part& part = shape.model.parts[index];
    scene::Object& object = parent.addChild(part.name);
    object.setLocalPosition(part.position);
    object.setLocalRotation(part.rotation);
    auto& renderer = object.add<render::MeshRenderer>();
    renderer.setMesh(shape.meshes[index]);
    renderer.setSharedMaterial(shape.materials[index]);
    if (part.motion.kind != model::Motion::Kind::None)
        object.add<MovingPart>(part.motion, part.position, part.rotation);
    if (part.surface == model::Surface::Body) object.add<BodyPart>(part.color);
    return object;
}

// Builds the parts under `holder`, parents before children, and returns them by part index.
std::vector<scene::Object*> makeParts(scene::Object& holder, const WeaponShape& shape) {
    // A parent must come earlier in the list than its children, as only parts already made can be
    // looked up. With parents -1, 0, 0 the first part hangs on the holder and the other two on the
    // first; a parent index not below the part's own would read past the end.
    std::vector<scene::Object*> objects;
    for (std::size_t index = 0; index < shape.model.parts.size(); ++index) {
        const int parent = shape.model.parts[index].parent;
        objects.push_back(&makePart(parent < 0 ? holder : *objects[static_cast<std::size_t>(parent)], shape, index));
    }
    return objects;
}

scene::Object& makeMount(const std::vector<scene::Object*>& parts, scene::Object& holder, const model::Mount& mount) {
    scene::Object& parent = mount.part < 0 ? holder : *parts[static_cast<std::size_t>(mount.part)];
    scene::Object& object = parent.addChild(mount.name + std::string{kMountSuffix});
    object.setLocalPosition(mount.position);
    return object;
}

void addKillText(scene::Object& attachableRoot, const WeaponShape& tracker, const std::vector<scene::Object*>& parts) {
    for (const model::TextArea& area : tracker.model.textAreas) {
        scene::Object& part = area.part < 0 ? attachableRoot : *parts[static_cast<std::size_t>(area.part)];
        scene::Object& text = part.addChild("KillCount");
        // The position and facing are in the part's own space, so the text follows a part that
        // moves.
        text.setLocalPosition(area.position + area.facing * kTextLift);
        // The text's forward axis points into the screen, against the direction that the screen
        // faces.
        text.setLocalRotation(core::lookRotation(-area.facing));
        text.addConfigured<render::TextMesh>([&](render::TextMesh& mesh) {
            mesh.text = "000000";
            mesh.lineHeight = area.size.y;
            mesh.color = kTrackerDigits;
        });
    }
}

// An attachable on the gun's mount of its purpose, its own "mount" point on the gun's.
std::optional<ConnectAttachableWeaponWithSceneObject> makeAttachable(scene::Object& gunMount, std::string_view file,
                                                                     WeaponAttachableType type) {
    // Checked before the child is added, so a file that gives no parts leaves the mount without an
    // empty object.
    const WeaponShape* shape = WeaponShapes::get(file);
    if (!shape || shape->model.parts.empty()) return std::nullopt;
    std::vector<scene::Object*> parts;
    scene::Object& holder = gunMount.addChild(core::nameOf(type));
    parts = makeParts(holder, *shape);
    // Moves the whole attachable back by its own mount point, so that this point lands on the
    // gun's mount. A point at z = -0.05 puts the holder at z = 0.05, and the two cancel to 0. An
    // attachable without a "mount" is not shifted.
    if (const model::Mount* own = shape->model.mount("mount"))
        holder.setLocalPosition(-shape->model.mountPosition(*own));
    if (type == WeaponAttachableType::KillsTracker) addKillText(holder, *shape, parts);
    holder.setActive(false);
    return ConnectAttachableWeaponWithSceneObject{std::string{core::nameOf(type)}, type, holder};
}

// Result i belongs to name i, and an empty list gives an empty result. Clip cannot be deduced from
// the arguments, so each call names it.
template <class Clip>
std::vector<Clip> each(const std::vector<std::string>& names, auto load) {
    std::vector<Clip> made;
    made.reserve(names.size());
    for (const std::string& name : names)
        made.push_back(load(name));
    return made;
}

// A null player is allowed: the clips are still loaded and stored in the entry, just not added to
// a player.
void addMoves(ConnectSubmodelWeaponWithSceneObject& entry, WeaponModel model, SubWeaponModel kind,
              animation::ClipPlayer* player) {
    const WeaponMoves moves = WeaponMoves::of(model, kind);
    const auto clip = [&](const std::string& move) {
        animation::ClipRef loaded = animation::Clip::load(moves.clipPath(move));
        if (player) player->addClip(loaded);
        return loaded;
    };
    const auto sound = [](const std::string& recipe) { return audio::SoundLibrary::clip(recipe); };
    entry.showAnimation = each<animation::ClipRef>(moves.wield, clip);
    entry.showAudio = each<audio::SoundClipRef>(moves.wieldSounds, sound);
    entry.hideAnimation = clip(moves.putAway);
    entry.attackAnimation = each<animation::ClipRef>(moves.attacks, clip);
    entry.attackAudio = each<audio::SoundClipRef>(moves.attackSounds, sound);
    entry.inspectionAnimation = each<animation::ClipRef>(moves.inspect, clip);
    entry.inspectAudio = each<audio::SoundClipRef>(moves.inspectSounds, sound);
    // Called only for its effect on the player, as the entry is not given the reload clip. Without
    // the check, a set that does not reload would ask for a path ending in "/.json".
    if (!moves.reload.empty()) clip(moves.reload);
}

} // namespace

render::Renderer* rendererOf(const scene::Object& object) {
    if (auto* mesh = object.get<render::MeshRenderer>()) return mesh;
    return object.get<render::SkinnedMeshRenderer>();
}

// Looks one level down only, and takes the first child that has a renderer, not strictly the first
// child. An attachable's holder gets no renderer when built, so its texture normally goes to a
// part directly below it.
render::Renderer* attachableRendererOf(const scene::Object& object) {
    if (render::Renderer* own = rendererOf(object)) return own;
    for (const scene::Object* child : object.children())
        if (render::Renderer* first = rendererOf(*child)) return first;
    return nullptr;
}

// Returns the holder, with the parts below it; the shape's mounts are not made here. Body parts
// are appended in part order, and what bodyParts already held stays.
scene::Object* buildShapeObjects(scene::Object& parent, const WeaponShape& shape, std::string_view rootName,
                                 std::vector<core::Handle<scene::Object>>* bodyParts) {
    scene::Object& holder = parent.addChild(rootName);
    const std::vector<scene::Object*> parts = makeParts(holder, shape);
    if (bodyParts) {
        for (std::size_t index = 0; index < parts.size(); ++index)
            if (shape.model.parts[index].surface == model::Surface::Body) bodyParts->emplace_back(*parts[index]);
    }
    return &holder;
}

BuiltWeaponModel buildWeaponModel(scene::Object& parent, WeaponModel model, const WeaponModelBuild& build) {
    BuiltWeaponModel built;
    // Kinds without a usable shape drop out here, so when none is left the function returns with
    // nothing added to the parent.
    std::vector<std::pair<SubWeaponModel, const WeaponShape*>> kinds;
    for (const SubWeaponModel kind : WeaponShapes::kindsOf(model)) {
        const std::string file = WeaponShapes::fileOf(model, kind);
        const WeaponShape* shape = file.empty() ? nullptr : WeaponShapes::get(file);
        if (shape) kinds.emplace_back(kind, shape);
    }
    if (kinds.empty()) return built;

    scene::Object& root = parent.addChild(core::nameOf(model));
    built.root = root;
    root.add<WeaponSounds>();
    // Stays null without clips; addMoves then still fills the entries.
    animation::ClipPlayer* player = nullptr;
    if (build.withClips) {
        player = &root.addConfigured<animation::ClipPlayer>(
            [](animation::ClipPlayer& made) { made.playAutomatically = false; });
    }
    scene::Object& pose = root.addChild("Pose");

    for (const auto& [kind, shape] : kinds) {
        ConnectSubmodelWeaponWithSceneObject entry;
        entry.subModel = kind;
        entry.displayName = std::string{core::nameOf(kind == SubWeaponModel::None ? SubWeaponModel::None : kind)};
        scene::Object& holder =
            pose.addChild(kind == SubWeaponModel::None ? std::string_view{"Body"} : core::nameOf(kind));
        // The holder goes in first, then the Body parts in part order: surfaces Body, other, Body
        // give the holder, part 0 and part 2. Other parts are not listed, so hiding a kind through
        // this list reaches them only through the holder.
        entry.subModelOfWeapon3DParts.emplace_back(holder);
        const std::vector<scene::Object*> parts = makeParts(holder, *shape);
        for (std::size_t index = 0; index < parts.size(); ++index)
            if (shape->model.parts[index].surface == model::Surface::Body)
                entry.subModelOfWeapon3DParts.emplace_back(*parts[index]);
        for (const model::Mount& mount : shape->model.mounts) {
            // The mount object is made even when attachables are not wanted; the flag skips only
            // what would hang on it.
            scene::Object& mountObject = makeMount(parts, holder, mount);
            if (!build.withAttachables) continue;
            std::optional<ConnectAttachableWeaponWithSceneObject> attachable;
            if (mount.name == "silencer")
                attachable = makeAttachable(mountObject, "Silencer", WeaponAttachableType::Silencer);
            if (mount.name == "tracker")
                attachable = makeAttachable(mountObject, "Tracker", WeaponAttachableType::KillsTracker);
            // Empty for any other mount, and for an attachable whose shape could not be had; the
            // mount then stays bare.
            if (attachable) entry.attachablesForWeapon.push_back(std::move(*attachable));
        }
        // Only the first kind's clips go on the player under their plain names; the others are reached through
        // their entries, and a dresser puts the chosen kind's on the player.
        addMoves(entry, model, kind, kinds.size() == 1 || kind == kinds.front().first ? player : nullptr);
        // A dropped kind leaves no gap: if the second of three has no shape, position 1 holds the
        // third. Find a kind by its subModel, not by its position in kindsOf.
        built.subModels.push_back(std::move(entry));
    }
    return built;
}

} // namespace weapons
