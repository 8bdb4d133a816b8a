#pragma once

#include "platform/first_person/ItemKind.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/Behaviour.h"

#include <map>
#include <string>
#include <vector>

namespace first_person {
class ItemInventory;
}
namespace physics {
class Collider;
class RigidBody;
} // namespace physics

// An item pick-up: gives an item, a magazine or loose rounds to the `ItemInventory` of whatever touches it (through
// the targeted events "GetInventory", "GetItemCount", "TryGiveItem", "TryGiveUnitBank", "TryGiveUnits"), says so on
// the HUD ("HUDText" with the recipient and the text) and then hides, and goes once its sound has played. The
// ammunition that a gun's refill creates at the player is one of these.
//
// Messages take {0} the kind's indefinite article, {1} its name, {2} its full name, {3} its description and {4} the
// amount: the one picked up on success, `Amount` on failure. A dead player takes nothing, and hears and reads nothing.
namespace combat {

class zr_ItemPickup_modified : public scene::Behaviour, public physics::TriggerListener {
public:
    int ID = 0;
    int Amount = 1;

    struct Item {
        first_person::ItemKindRef Type;
        bool GiveOnContact = true;
    } m_Item;
    struct Recipient {
        std::vector<std::string> Tags; // Empty: anyone.
    } m_Recipient;
    struct Sounds {
        std::string PickupSound;
        bool PickupSoundSlomo = true;
        std::string PickupFailSound;
        bool FailSoundSlomo = true;
    } m_Sound;
    struct Messages {
        std::string SuccessSingle = "Picked up {2}.";
        std::string SuccessMultiple = "Picked up {4} {1}s.";
        std::string FailSingle = "Can't pick up {2} right now.";
        std::string FailMultiple = "Can't pick up {4} {1}s right now.";
    } m_Messages;

    bool GiveOnContact() const { return m_Item.GiveOnContact; }
    void GiveOnContact(bool give) { m_Item.GiveOnContact = give; }

    // Offers the item to the collider's inventory; true when it was taken.
    bool TryGiveTo(physics::Collider& collider);
    void Die();

protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onTriggerEnter(physics::Collider& other) override;
    void onTriggerExit(physics::Collider& other) override;

private:
    void OnSuccess(scene::Object& recipient);
    void OnFail(scene::Object& recipient);
    void TryRemoveOnDeplete();
    // A loose pick-up that has come to rest stops being simulated half a second later, and stays a trigger only.
    void TryDisableColliderOnSleep();
    void setSolidColliders(bool enabled);
    void play(const std::string& sound, bool followsTimeScale);
    std::string text(const std::string& pattern, int amount) const;
    bool single(int amount) const;

    bool m_Depleted = false;
    int m_PickedUpAmount = 0;
    bool m_AlreadyFailed = false;
    std::map<const physics::Collider*, first_person::ItemInventory*> m_ColliderInventories;
    core::Handle<physics::RigidBody> body_;
    bool m_WasSleepingLastFrame = false;
};

} // namespace combat
