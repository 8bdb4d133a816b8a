#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "state/PlayerSaveData.h"

// The mark on the daily missions' side-bar button: shown while a new set or a done mission waits to be seen.
namespace rewards::missions {

class DailyMissionsNotifyInMenu : public scene::Behaviour {
public:
    core::Handle<scene::Object> exclamationMarkInst;

protected:
    void onUpdate() override {
        if (!exclamationMarkInst) return;
        const bool shown = state::PlayerSaveData.dailyMissionsShowNotify;
        if (exclamationMarkInst->isActiveSelf() != shown) exclamationMarkInst->setActive(shown);
    }
};

} // namespace rewards::missions
