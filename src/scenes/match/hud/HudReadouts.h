#pragma once

#include "platform/core/Handle.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

// Writes the player's health (on the scale of 100) and the rounds in the magazine over the spare ones into the HUD's
// texts, each frame from the player's hub; a missing text is left out.
namespace scenes::match::hud {

class HudReadouts : public scene::Behaviour {
public:
    core::Handle<first_person::PlayerEventHub> player;
    core::Handle<ui::Text> health;
    core::Handle<ui::Text> ammo;

protected:
    void onUpdate() override;
};

} // namespace scenes::match::hud
