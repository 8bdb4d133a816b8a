#pragma once

#include "platform/physics/TriggerListener.h"
#include "platform/scene/Behaviour.h"

#include <string>

// A pick-up that does something to the player who walks into it, such as healing: on a trigger collider of its own
// object, it asks `TryGive` with the toucher's hub; a give that is taken says `PickupText` on the HUD (the global
// "HUDText" event, with the player's object), plays `PickupSound`, and hides the pick-up. A refused give leaves it
// lying for the next touch. With `RespawnSeconds` above 0 it comes back after that long, else it goes for good.
namespace first_person {

class PlayerEventHub;

class PowerupBase : public scene::Behaviour, public physics::TriggerListener {
public:
    std::string PickupText;
    std::string PickupSound;
    float RespawnSeconds = 0;

    bool isAvailable() const { return available_; }

protected:
    // What the pick-up gives, and whether it was taken.
    virtual bool TryGive(PlayerEventHub& player) = 0;

    void onTriggerEnter(physics::Collider& other) override { offer(other); }
    void onTriggerStay(physics::Collider& other) override { offer(other); }

private:
    void offer(physics::Collider& other);
    void show(bool shown);

    bool available_ = true;
};

} // namespace first_person
