#include "combat/pickups/zr_Remover_modified.h"

#include "combat/pickups/WeaponPickable.h"
#include "match/GlobalFindObjects.h"
#include "platform/scene/World.h"

namespace combat {
namespace {

constexpr float kShortestLife = 0.1f;
constexpr float kPickUpLift = 0.5f;

} // namespace

scene::Routine zr_Remover_modified::waitForPlayer() {
    co_await scene::until([] { return static_cast<bool>(match::GlobalFindObjects::playerGameObjectInst); });
    playerInst = match::GlobalFindObjects::playerGameObjectInst;
    timer_.start(*this, std::max(LifeTime, kShortestLife), [this] { replace(); });
}

void zr_Remover_modified::replace() {
    if (InstantiateGameObjectOnRemove) {
        scene::Object* holder = world().findByName("DroppedWeaponsHolder");
        if (scene::Object* pickUp =
                world().instantiate(InstantiateGameObjectOnRemove, object().position() + core::Vec3{0, kPickUpLift, 0},
                                    core::Quat{}, holder))
            if (auto* pickable = pickUp->get<WeaponPickable>())
                pickable->setSkinOnThePickable(skinChoosedName, weaponURLonThePickable);
    }
    object().destroy();
}

} // namespace combat
