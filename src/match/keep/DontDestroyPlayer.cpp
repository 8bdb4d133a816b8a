#include "match/keep/DontDestroyPlayer.h"

#include "match/boards/MatchExit.h"
#include "platform/scene/Object.h"

#include <array>

namespace match {

void DontDestroyPlayer::onCreate() {
    if (Instance && Instance.get() != this) {
        destroyGroup(false);
        return;
    }
    object().keepAcrossScenes();
    for (const auto* kept : {&playerInst, &spectatorPlayerInst, &RootUI_Inst, &LevelData_Inst, &LoadAndSave_Inst,
                             &SpawnManager_Inst, &GameTimer_Inst, &effectsAndDecalsChecker}) {
        if (scene::Object* member = kept->get()) member->keepAcrossScenes();
    }
    Instance = this;
}

void DontDestroyPlayer::deleteObjects() {
    MatchExit::clearMatchState();
    destroyGroup(true);
}

void DontDestroyPlayer::destroyGroup(bool carrierNow) {
    // Copied first: destroying one member may take a handle's target away before it is read.
    std::array<core::Handle<scene::Object>, 9> group{playerInst,     spectatorPlayerInst,     RootUI_Inst,
                                                     LevelData_Inst, LoadAndSave_Inst,        SpawnManager_Inst,
                                                     GameTimer_Inst, effectsAndDecalsChecker, &object()};
    scene::Object& carrier = object();
    for (const auto& member : group) {
        scene::Object* alive = member.get();
        if (!alive) continue;
        // The carrier goes at the frame's end while its own creation is still running.
        if (alive == &carrier && !carrierNow)
            alive->destroy();
        else
            alive->destroyNow();
    }
}

} // namespace match
