#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

// One row of a leaderboard: place, name and value, with a mark on the local player's own row. Nothing in a game
// without online boards fills one yet; the row and its record are ready for a board that does.
namespace menus {

// One line of a leaderboard as a service reports it.
struct LeaderBoardPlayerStats {
    int positionNum = 0;
    std::string displayName;
    int valueInLeaderboard = 0;
    bool isLocalPlayer = false;
};

class LeaderboardInfoBoxController : public scene::Behaviour {
public:
    core::Handle<ui::Text> playerPosition_txt, playerName_txt, playerValue_txt;
    core::Handle<ui::Image> isLocalPlayerImage;

    void setData(int pos, std::string_view name, int value, bool isLocalPlayer);
    void setData(const LeaderBoardPlayerStats& line) {
        setData(line.positionNum, line.displayName, line.valueInLeaderboard, line.isLocalPlayer);
    }
};

} // namespace menus
