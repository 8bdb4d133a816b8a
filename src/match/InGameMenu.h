#pragma once

#include "platform/scene/Behaviour.h"

namespace ui {
class Text;
}

// The header of the in-game HUD: the round wins of both teams in a round match, or the clock in a deathmatch (whose
// text the deathmatch timer writes).
namespace match {

class LevelData;

class InGameMenu : public scene::Behaviour {
public:
    core::Handle<ui::Text> CT_RoundsWonText;
    core::Handle<ui::Text> T_RoundsWonText;
    core::Handle<scene::Object> RoundsHolderInst;
    core::Handle<scene::Object> TimeHolderInst;
    core::Handle<LevelData> LevelDataComponentInst;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    scene::Routine findRoster();
};

} // namespace match
