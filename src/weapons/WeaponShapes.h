#pragma once

#include "platform/model/ModelMesh.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "weapons/WeaponData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The weapon models as the scene draws them: each model file is read and meshed once per process, its part meshes
// uploaded once and shared by every copy of the weapon in first person, on bots, on the ground and in the menus.
namespace weapons {

struct WeaponShape {
    model::ModelMesh model;
    std::vector<render::MeshPtr> meshes;        // One per part, in the model's order.
    std::vector<render::MaterialPtr> materials; // One per part: its surface's look, shared until a dresser paints.
};

class WeaponShapes {
public:
    // A model file by name, such as "AK47", "Silencer" or "knives/Karambit"; null when it does not read, which is
    // logged once.
    static const WeaponShape* get(std::string_view file);

    // The file of a weapon model, or of a knife kind of the melee model; empty for a model without one.
    static std::string fileOf(WeaponModel model, SubWeaponModel kind = SubWeaponModel::None);

    // The kinds that a model is built with: the five knives for Melee, None for the rest.
    static std::vector<SubWeaponModel> kindsOf(WeaponModel model);

    // The look of a surface before any skin: bare metal and grips shine, the body takes the skin, sights glow.
    static render::MaterialPtr materialFor(const model::Part& part);
};

} // namespace weapons
