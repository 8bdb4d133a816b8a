#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// A profile button: the player's name, battle-point level and the progress into that level, refreshed every frame,
// with the account button hidden, since the game keeps no accounts.
namespace settings {

class PlayerProfileButtonController : public scene::Behaviour {
public:
    core::Handle<ui::Text> playerNameTxt, playerLevelTxt;
    core::Handle<ui::Image> experienceFillerImage;
    core::Handle<scene::Object> createAccountBtn;

protected:
    void onUpdate() override;
};

} // namespace settings
