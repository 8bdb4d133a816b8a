#pragma once

#include "platform/scene/Behaviour.h"

namespace ui {
class Text;
}

// The freeze time at the start of a round: the player is held still behind the freeze menu while the whole seconds
// count down on it; at 0 the menu gives way to the HUD and the spawn manager brings the round's bots. It sits on an
// object that is always active, so it keeps counting whichever menu is shown.
namespace match {

class GenericSpawnManager_modified;
class zr_VexaMobileDemo;

class FreezeTimeMenuController : public scene::Behaviour {
public:
    float freezeTimeSeconds = 5;
    core::Handle<ui::Text> freezeTimerText;
    float startTime = 0;
    bool timerEnded = true;
    core::Handle<zr_VexaMobileDemo> RootUI_Inst;
    core::Handle<GenericSpawnManager_modified> SpawnManager_Inst;

    void startFreezeTime();

    // Whole seconds left, rounded up; 0 once over.
    int secondsLeft() const;

protected:
    void onUpdate() override;
};

} // namespace match
