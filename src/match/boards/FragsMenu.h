#pragma once

#include "match/boards/ScoreRow.h"
#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace scene {
class Object;
}

// The in-match scoreboard, the HUD menu "FragsStatisticsMenu": one column of rows per side with name, money, kills
// and deaths, each row gliding to its record's rank within the side (more frags first, then fewer deaths). After the
// match it is the end board: it saves, shows the hint to go on, and its close control leads to the statistics
// screen; during play it leads back to the game.
//
// Row i of team 1 shows roster record i, row i of team 2 record `CT_Number` + i, since the roster lists team 1 first.
// The board is set up again whenever the roster has grown since, so bots that came after its first showing appear.
namespace match {

class LevelData;
class zr_VexaMobileDemo;

class FragsMenu : public scene::Behaviour {
public:
    core::Handle<ui::Text> mapNameText;
    core::Handle<ui::Text> CT_RoundsWonText;
    core::Handle<ui::Text> T_RoundsWonText;
    int CT_Number = 0;
    int T_Number = 0;
    std::vector<ScoreRow> CT_FragsHolders;
    std::vector<ScoreRow> T_FragsHolders;
    std::vector<core::Vec2> CT_FragsHoldersPositions;
    std::vector<core::Vec2> T_FragsHoldersPositions;
    core::Handle<scene::Object> RoundsHolderInst;
    core::Handle<scene::Object> TimeHolderInst;
    core::Handle<LevelData> LevelDataComponentInst;
    core::Handle<zr_VexaMobileDemo> RootUI_Inst;
    core::Handle<scene::Object> pressToContinueObj;
    core::Handle<ui::Text> difficultyTextInst;
    core::Color CT_Sprite;
    core::Color T_Sprite;
    core::Color localPlayerColor;
    bool isFragsMenuWhenGameIsOver = false;

    void fragsMenuWhenGameIsOver();
    void closeFragsMenu();

    static std::string difficultyLine(int difficulty);

protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

private:
    void setUp();
    // Writes the rows and moves them `glideSeconds` of their glide toward their ranks.
    void refresh(float glideSeconds);

    std::size_t setUpFor_ = 0; // The roster's size at the last set-up; 0 before the first.
    bool setUpOnce_ = false;
};

} // namespace match
