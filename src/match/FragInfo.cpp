/*
 * Builds a kill-feed entry and stamps it with the scene clock. FragsGUI measures age from that
 * stamp, so the entry's time on screen counts from its construction, not from its insertion.
 */
#include "match/FragInfo.h"

#include "platform/scene/World.h"

namespace match {

FragInfo::FragInfo(std::string fragLeftSideStr, std::string fragGunNameStr, std::string fragRightSideStr,
                   int fragMadeFromTeamInt, std::string healthZoneHitted, bool fragMadeFromLocalPlayer)
    : fragLeftSideText(std::move(fragLeftSideStr)), fragGunNameText(std::move(fragGunNameStr)),
      fragRightSideText(std::move(fragRightSideStr)), fragMadeFromTeam(fragMadeFromTeamInt),
      timeMade(scene::world().time().sinceSceneLoad()), healthZoneHittedText(std::move(healthZoneHitted)),
      localPlayerFrag(fragMadeFromLocalPlayer) {}

} // namespace match
