#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

// Keeps the objects of a running match alive across scene loads, as one group: the player, the spectator, the HUD
// root, the roster, the save component, the spawn manager, the match timer and the effects checker, then the object
// that carries this. Leaving the match goes through the teardown scene "LoadingMainMenu", whose `DeletePlayerObjects`
// calls `deleteObjects`.
//
// Only one group is kept at a time: a copy created while another copy lives destroys its own group at once and keeps
// nothing. A destroyed copy counts as absent, so the next match keeps its own group.
namespace match {

class DontDestroyPlayer : public scene::Behaviour {
public:
    core::Handle<scene::Object> playerInst;
    core::Handle<scene::Object> spectatorPlayerInst;
    core::Handle<scene::Object> RootUI_Inst;
    core::Handle<scene::Object> LevelData_Inst;
    core::Handle<scene::Object> LoadAndSave_Inst;
    core::Handle<scene::Object> SpawnManager_Inst;
    core::Handle<scene::Object> GameTimer_Inst;
    core::Handle<scene::Object> effectsAndDecalsChecker;

    static inline core::Handle<DontDestroyPlayer> Instance;

    // Clears the per-life weapon state, lets the statistics store drop its match listeners and destroys the group
    // now, in the order of the fields, the carrier last.
    void deleteObjects();

protected:
    void onCreate() override;

private:
    void destroyGroup(bool carrierNow);
};

} // namespace match
