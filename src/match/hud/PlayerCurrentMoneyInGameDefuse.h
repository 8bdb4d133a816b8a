#pragma once

#include "platform/scene/Behaviour.h"

namespace ui {
class Text;
}

// The player's in-match money on the HUD: "$" and the amount, read each frame from the player's participant record.
// The player is taken from `GlobalFindObjects` once it has registered there.
namespace match {

class AI_DataClass_Component;

class PlayerCurrentMoneyInGameDefuse : public scene::Behaviour {
public:
    core::Handle<ui::Text> playerMoneyTxtField;
    core::Handle<scene::Object> playerInst;
    core::Handle<AI_DataClass_Component> AI_DataClass_ComponentInst;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    scene::Routine findPlayer();
};

} // namespace match
