#pragma once

#include <string>

// One kill-feed entry: killer and victim in `KillFeedNameMarkup`, the weapon's name, the side whose background the row
// takes (1 or 2), the hit zone of the killing hit and whether the local player made it. `timeMade` is seconds since the
// match scene was loaded.
namespace match {

class FragInfo {
public:
    FragInfo(std::string fragLeftSideStr, std::string fragGunNameStr, std::string fragRightSideStr,
             int fragMadeFromTeamInt, std::string healthZoneHitted, bool fragMadeFromLocalPlayer);

    std::string fragLeftSideText;
    std::string fragGunNameText;
    std::string fragRightSideText;
    int fragMadeFromTeam = 1;
    float timeMade = 0;
    std::string healthZoneHittedText;
    bool localPlayerFrag = false;
};

} // namespace match
