#pragma once

#include "platform/core/Handle.h"
#include "weapons/ConnectSubmodelWeaponWithSceneObject.h"
#include "weapons/WeaponShapes.h"

#include <vector>

namespace render {
class Renderer;
}

// Turns a weapon model into scene objects, the same tree wherever the weapon is seen:
//
//     <model name>                   the root, placed by the caller
//       Pose                         what wield, fire and inspect clips move as a whole
//         <kind holder>              "Body" for a gun, the kind's name for each knife kind
//           <part> ...               named parts with their renderers; moving ones carry a MovingPart
//             <mount>Mount           "muzzleMount", "magazineMount", "rightHandMount"...
//               Silencer, KillsTracker   attachable objects, hidden until a dresser shows them
//
// The root carries a ClipPlayer with the kind's clips (not playing) and the WeaponSounds that those clips call on.
namespace weapons {

// The name of a mount's object is the mount's name and this.
inline constexpr std::string_view kMountSuffix = "Mount";

struct BuiltWeaponModel {
    core::Handle<scene::Object> root;
    std::vector<ConnectSubmodelWeaponWithSceneObject> subModels; // One per kind, in the order of WeaponShapes::kindsOf.
};

struct WeaponModelBuild {
    bool withAttachables = true; // A silencer and a kill tracker on each kind that has their mounts.
    bool withClips = true;
};

// Null root for a model that has no file or whose file does not read.
BuiltWeaponModel buildWeaponModel(scene::Object& parent, WeaponModel model, const WeaponModelBuild& build = {});

// Any model file, such as "Silencer", as a bare tree of parts under the parent; its first part is the returned
// object, which so carries the renderer that an attachable's texture goes to.
scene::Object* buildShapeObjects(scene::Object& parent, const WeaponShape& shape, std::string_view rootName,
                                 std::vector<core::Handle<scene::Object>>* bodyParts = nullptr);

// The renderer that a texture goes to: the object's mesh renderer, else its skinned one, else none.
render::Renderer* rendererOf(const scene::Object& object);

// The renderer that an attachable's texture goes to: its own, else that of its first part.
render::Renderer* attachableRendererOf(const scene::Object& object);

} // namespace weapons
