#pragma once

#include "platform/scene/Behaviour.h"
#include "rewards/missions/MissionObserver.h"

#include <memory>
#include <vector>

// The observers of one match: one for each saved mission not yet done, made when the player starts the match and
// gone, with every subscription, when the match's objects are torn down.
//
//     rewards::missions::startMissionObservers(matchRoot);   // when the player is placed
namespace rewards::missions {

class MissionObservers : public scene::Behaviour {
public:
    std::vector<std::unique_ptr<MissionObserver>> observers;

    // Makes the observers now; nothing without a catalogue.
    void observeUnfinishedMissions();

protected:
    void onDestroy() override { observers.clear(); }
};

// Puts the match's observers on its root, once: a second call for the same root changes nothing.
MissionObservers& startMissionObservers(scene::Object& matchRoot);

} // namespace rewards::missions
