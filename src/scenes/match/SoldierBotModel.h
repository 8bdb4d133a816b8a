#pragma once

#include "platform/bots/BotModel.h"
#include "platform/core/Handle.h"

#include <string_view>

namespace bots {
class BotWeapon;
}
namespace character {
class Soldier;
}

namespace scenes::match {

// A bot's animated soldier, on the soldier's "Body" beside its animator: the bot's motion drives the body's state
// machine and a death plays the soldier's fall, drops the gun and ends as a ragdoll.
//
// The body's parameters are "Forward" and "Strafe" (the speed along and across the facing over the stance's top
// speed, 4 m/s standing and 1.44 m/s crouched), "IsMoving", "IsCrouching", "Pitch" (-1 looking straight down .. 1 up),
// "IsAttacking" held for a moment after each shot, and the trigger "StartReload".
class SoldierBotModel : public bots::BotModel {
public:
    core::Handle<character::Soldier> soldier;

    void show(const bots::BotPose& pose) override;
    void fire() override;
    void reload() override;
    void becomeRagdoll(core::Vec3 push) override;

    // Builds the soldier of `side` on a bot's root: the body with this model, the root's "HealthManager" with the
    // bot's health over the soldier's hit zones (on `hitZoneLayer`), and limbs that fall on `ragdollLayer`.
    static void build(scene::Object& root, std::string_view side, int hitZoneLayer, int ragdollLayer);

    // Puts the shown models of the bot's gun into the soldier's hands, so that they are aimed, reloaded and dropped
    // with the body. The gun's own object, its muzzle and its shots stay on the root. Each time the match's spawn
    // manager hands the bot its weapon, the hands take that weapon's own model in place of the plain one, and 1.5 s
    // later the model shows the skin of a fresh Common record of it.
    static void arm(scene::Object& root);

    // Builds the model of the weapon that the bot's gun now shows, with its dresser, and starts its dressing. Without
    // a model of that weapon the plain one stays.
    static void dressGun(scene::Object& root);

    // The bot's gun at its death: the held model gives way to a dressed thrown copy of the weapon where the hands held
    // it, which the player can take once it has become a pick-up.
    static void dropGun(bots::BotWeapon& weapon);

protected:
    void onUpdate() override;

private:
    float attackingUntil_ = -1;
    float flashUntil_ = -1;
    core::Handle<scene::Object> flash_;
    bool attacking_ = false;
};

} // namespace scenes::match
