/*
 * Turns a skeleton's data into bones, the skin's bone list, ragdoll rows and hit zones, and
 * answers lookups by name or index. Reading goes in passes: the bones come first, then tails and
 * the skin list, and ragdoll rows and zones last, because these refer to bones. A fault is
 * rejected on the data while reading carries on, so one read can report several, and the result is
 * withheld only at the end. Loaded results stay cached by path, so callers can keep plain pointers
 * to them.
 */
#include "platform/character/Skeleton.h"

#include "platform/core/Data.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

#include <map>

namespace character {
namespace {

// A missing axis counts as Y, and an unknown name also yields Y once it has been rejected.
physics::Axis readAxis(const core::Data& data) {
    const std::string name = data.valueOr<std::string>("Y");
    if (name == "X") return physics::Axis::X;
    if (name == "Z") return physics::Axis::Z;
    if (name != "Y") data.reject("expected X, Y or Z");
    return physics::Axis::Y;
}

// Needs the complete bone list, because the bone's parent index is looked up in it; the root's -1
// becomes an empty parent name.
physics::RagdollBone readRagdoll(const core::Data& data, const Bone& bone, const std::vector<Bone>& bones) {
    using Shape = physics::RagdollBone::Shape;
    physics::RagdollBone row{.name = bone.name, .parent = bone.parent >= 0 ? bones[bone.parent].name : ""};
    // A limb may hang from a bone other than its skeletal parent, for instance when that parent
    // has no ragdoll row.
    if (data.has("parent")) row.parent = data["parent"].as<std::string>();
    const std::string shape = data["shape"].as<std::string>();
    if (shape == "Capsule") {
        row.shape = Shape::Capsule;
    } else if (shape == "Box") {
        row.shape = Shape::Box;
    } else if (shape == "Sphere") {
        row.shape = Shape::Sphere;
    } else {
        data["shape"].reject("expected Capsule, Box or Sphere");
    }
    row.size = data["size"].as<core::Vec3>();
    row.axis = readAxis(data["axis"]);
    row.center = data["center"].valueOr(core::Vec3{});
    row.mass = data["mass"].as<float>();
    if (row.mass <= 0) data["mass"].reject("expected a positive mass");
    // Without a joint entry the row keeps its default joint, and a field left out of the entry
    // keeps its own default.
    if (const core::Data joint = data["joint"]; joint.exists()) {
        const std::string kind = joint["kind"].valueOr<std::string>("ConeTwist");
        row.joint.kind = kind == "Hinge" ? physics::Joint::Kind::Hinge : physics::Joint::Kind::ConeTwist;
        if (kind != "Hinge" && kind != "ConeTwist") joint["kind"].reject("expected ConeTwist or Hinge");
        row.joint.axis = joint["axis"].valueOr(row.joint.axis);
        row.joint.swing1 = joint["swing1"].valueOr(row.joint.swing1);
        row.joint.swing2 = joint["swing2"].valueOr(row.joint.swing2);
        row.joint.twist = joint["twist"].valueOr(row.joint.twist);
        row.joint.low = joint["low"].valueOr(row.joint.low);
        row.joint.high = joint["high"].valueOr(row.joint.high);
    }
    return row;
}

HitZone::Kind readZoneKind(const core::Data& data) {
    const std::string kind = data.as<std::string>();
    constexpr std::array<std::pair<std::string_view, HitZone::Kind>, 5> kKinds{{{"Head", HitZone::Kind::Head},
                                                                                {"Chest", HitZone::Kind::Chest},
                                                                                {"Stomach", HitZone::Kind::Stomach},
                                                                                {"Arm", HitZone::Kind::Arm},
                                                                                {"Leg", HitZone::Kind::Leg}}};
    for (const auto& [name, value] : kKinds)
        if (name == kind) return value;
    data.reject("expected Head, Chest, Stomach, Arm or Leg");
    // Reached only after the rejection, to give the caller some value to carry on with.
    return HitZone::Kind::Chest;
}

} // namespace

std::optional<Skeleton> Skeleton::read(const core::Data& data) {
    Skeleton skeleton;
    std::vector<std::pair<core::Data, std::size_t>> ragdollRows;
    std::vector<bool> tailGiven;
    for (const core::Data& item : data["bones"].items()) {
        Bone bone{.name = item["name"].as<std::string>(), .position = item["at"].as<core::Vec3>()};
        if (skeleton.find(bone.name) >= 0) item["name"].reject("a bone of that name comes earlier");
        if (item.has("parent")) {
            // Only earlier bones are in the list, so a found parent always has a lower index and
            // no cycle can form; a bone naming itself or a later one gets -1 and is rejected.
            bone.parent = skeleton.find(item["parent"].as<std::string>());
            if (bone.parent < 0) item["parent"].reject("no bone of that name comes earlier");
        } else if (!skeleton.bones_.empty()) {
            item["parent"].reject("only the first bone is the root");
        }
        bone.isMount = item["mount"].valueOr(false);
        tailGiven.push_back(item.has("tail"));
        // Starting at the joint means a bone with neither a given tail nor a continuing child ends
        // up with length 0.
        bone.tail = item["tail"].valueOr(bone.position);
        // The bone is pushed just below, so the current size is its index. An index stays valid
        // when the vector grows, where a pointer would not.
        if (item.has("ragdoll")) ragdollRows.emplace_back(item["ragdoll"], skeleton.bones_.size());
        skeleton.bones_.push_back(std::move(bone));
    }
    // A tail not given is the first joint that continues the bone.
    for (std::size_t index = 0; index < skeleton.bones_.size(); ++index) {
        Bone& bone = skeleton.bones_[index];
        if (tailGiven[index]) continue;
        // This has to wait until all bones are read, as children follow their parents. File order
        // decides between several children: Hips at height 1.0 whose first child that is no mount
        // sits at 1.1 gets a length of 0.1.
        for (const Bone& other : skeleton.bones_) {
            if (other.parent == static_cast<int>(index) && !other.isMount) {
                bone.tail = other.position;
                break;
            }
        }
    }
    for (std::size_t index = 0; index < skeleton.bones_.size(); ++index) {
        // Skipping mounts makes skin indices differ from bone indices: if bone 1 of three is a
        // mount, the list is {0, 2} and skin index 1 means bone 2.
        if (!skeleton.bones_[index].isMount) skeleton.skinned_.push_back(static_cast<int>(index));
    }
    if (skeleton.skinned_.size() > render::kMostBones)
        data["bones"].reject(fmt::format("more than {} bones bend the skin", render::kMostBones));
    for (const auto& [row, index] : ragdollRows)
        skeleton.ragdoll_.push_back(readRagdoll(row, skeleton.bones_[index], skeleton.bones_));
    for (const physics::RagdollBone& row : skeleton.ragdoll_) {
        // An empty parent marks a limb that hangs from nothing. A name copied from the bone's own
        // parent is sure to exist, so only an override can fail here.
        if (!row.parent.empty() && skeleton.find(row.parent) < 0)
            data["bones"].reject(fmt::format("the ragdoll of {} hangs from no bone {}", row.name, row.parent));
    }
    for (const core::Data& item : data["zones"].items()) {
        HitZone zone{.name = item["name"].as<std::string>(),
                     .kind = readZoneKind(item["kind"]),
                     .bone = item["bone"].as<std::string>(),
                     .radius = item["radius"].as<float>(),
                     .height = item["height"].as<float>(),
                     .axis = readAxis(item["axis"]),
                     .center = item["center"].valueOr(core::Vec3{})};
        if (skeleton.find(zone.bone) < 0) item["bone"].reject("no such bone");
        skeleton.zones_.push_back(std::move(zone));
    }
    if (!data.isSound()) return std::nullopt;
    return skeleton;
}

const Skeleton* Skeleton::load(std::string_view path) {
    static std::map<std::string, std::optional<Skeleton>, std::less<>> loaded;
    auto found = loaded.find(path);
    // A failed read is stored too, as an empty optional, so a faulty file is not read again on the
    // next call.
    if (found == loaded.end()) found = loaded.emplace(std::string{path}, read(core::Data::loadAsset(path))).first;
    // Map nodes do not move when others are added, so this pointer stays valid as more skeletons
    // load.
    return found->second ? &*found->second : nullptr;
}

// A linear search that gives -1 for an unknown name; reading relies on this to spot duplicates and
// missing parents.
int Skeleton::find(std::string_view name) const {
    for (std::size_t index = 0; index < bones_.size(); ++index)
        if (bones_[index].name == name) return static_cast<int>(index);
    return -1;
}

const Bone& Skeleton::bone(std::string_view name) const {
    const int index = find(name);
    // An unknown name is fatal here, so use `find` where a bone may be absent.
    if (index < 0) core::fail(fmt::format("the skeleton has no bone {}", name));
    return bones_[static_cast<std::size_t>(index)];
}

// The index is not checked, so a -1 from `find` must not be passed in.
float Skeleton::length(int bone) const {
    const Bone& b = bones_[static_cast<std::size_t>(bone)];
    return glm::distance(b.position, b.tail);
}

core::Vec3 Skeleton::direction(int bone) const {
    const Bone& b = bones_[static_cast<std::size_t>(bone)];
    return core::directionOf(b.tail - b.position);
}

} // namespace character
