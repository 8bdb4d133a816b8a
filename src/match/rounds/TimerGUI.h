#pragma once

#include "platform/scene/Behaviour.h"

#include <vector>

namespace ui {
class Text;
}

// The deathmatch's clock: it counts `countDownSeconds` down from its start, pays every participant each 30 s, turns
// red in the last 30 s and ends the match at 0. It sits on an object that is always active, so the time runs on
// behind every menu; it counts only in "DeathMatch".
namespace match {

class GenericSpawnManager_modified;
class LevelData;
class zr_VexaMobileDemo;

class TimerGUI : public scene::Behaviour {
public:
    TimerGUI();

    int countDownSeconds = 300;
    float startTime = 0;
    bool showTimer = true;
    bool timerEnded = false;
    // The HUD's places that show the clock.
    std::vector<core::Handle<ui::Text>> timerTextFields;
    core::Handle<LevelData> LevelData_inst;
    core::Handle<GenericSpawnManager_modified> SpawnManagerForBots;
    core::Handle<zr_VexaMobileDemo> RootUI_inst;
    bool _30sec = true;
    bool gameStarted = false;

    void startTheTimer();

    // "05:00" for 300 s.
    static std::string clockText(int secondsLeft);

protected:
    void onUpdate() override;
};

} // namespace match
