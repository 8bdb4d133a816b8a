#pragma once

#include "match/boards/ScoreRow.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace scene {
class Object;
}

// The final scoreboard: both sides' rows with name, kills and deaths, the winner's banner (or the time-out banner
// of a deathmatch) for 5 s, then it pays the match's gold through the same settlement as the statistics screen, once
// per match, saves and leaves for the main menu. The road of a match goes through the statistics screen instead; this
// board serves scenes that want a short ending.
namespace match {

class LevelData;

class FinishMenu : public scene::Behaviour {
public:
    core::Handle<ui::Text> mapNameText;
    core::Handle<ui::Text> CT_RoundsWonText;
    core::Handle<ui::Text> T_RoundsWonText;
    core::Handle<ui::Text> CT_WonText;
    core::Handle<ui::Text> T_WonText;
    std::vector<ScoreRow> CT_FragsHolders;
    std::vector<ScoreRow> T_FragsHolders;
    std::vector<core::Vec2> CT_FragsHoldersPositions;
    std::vector<core::Vec2> T_FragsHoldersPositions;
    core::Handle<scene::Object> RoundsHolderInst;
    core::Handle<scene::Object> TimeHolderInst;
    core::Handle<LevelData> LevelDataComponentInst;
    float showSeconds = 5;

    static constexpr std::string_view kTimeHasEnded = "TIME HAS ENDED!";

    void EndTheGame();

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    scene::Routine setUp();
    bool setUp_ = false;
    bool started_ = false;
};

} // namespace match
