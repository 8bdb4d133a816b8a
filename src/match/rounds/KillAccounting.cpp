/*
 * Works out both sides first, then follows one of three paths: no killer record, both sides known,
 * or neither of these, where only the victim's death is counted. The feed is optional on each
 * path, so frags and money change even when no FragsGUI is found. The killer's record is changed
 * in place, so its money and frags are current as soon as the call returns.
 */
#include "match/rounds/KillAccounting.h"

#include "match/AI_DataClass.h"
#include "match/AI_DataClass_Component.h"
#include "match/FragsGUI.h"
#include "match/KillFeedNameMarkup.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"
#include "state/PlayerSaveData.h"

namespace match {

void KillAccounting::account(AI_DataClass& victim, std::string_view victimSide, const scene::Object* killer) {
    FragsGUI* feed = FragsGUI::ofScene();
    const int victimTeam = KillFeedNameMarkup::sideOfTag(victimSide);
    AI_DataClass* killerRecord = killer ? AI_DataClass_Component::recordOf(killer) : nullptr;
    const int killerTeam = killer ? KillFeedNameMarkup::sideOfTag(killer->tag()) : 0;

    if (!killerRecord) {
        if (victimTeam != 0 && feed)
            feed->add(FragInfo{KillFeedNameMarkup::skull(victimTeam), "",
                               KillFeedNameMarkup::name(victim.ai_Name, victimTeam), victimTeam, "Body", false});
    } else if (victimTeam != 0 && killerTeam != 0) {
        if (feed)
            feed->add(FragInfo{KillFeedNameMarkup::name(killerRecord->ai_Name, killerTeam),
                               killerRecord->currentWeaponName, KillFeedNameMarkup::name(victim.ai_Name, victimTeam),
                               killerTeam, "Body", false});
        if (killerTeam != victimTeam) {
            ++killerRecord->fragsMade;
            killerRecord->addMoney(InGame_MoneyTypes::Kill);
            // The id singles out the local player, and the record comparison keeps a
            // self-inflicted death out of the lifetime statistics.
            if (killerRecord->ai_ID == state::GlobalVars.playerID_thisGame && killerRecord != &victim) {
                auto& statistics = state::PlayerSaveData;
                if (victimTeam == 1)
                    statistics.CounterTerroristsKilled = statistics.CounterTerroristsKilled + 1;
                else
                    statistics.TerroristsKilled = statistics.TerroristsKilled + 1;
            }
        } else if (killerRecord != &victim) {
            // A player who dies by their own hand matches the victim's side but fails this test,
            // so the feed entry stands and neither frags nor money change.
            --killerRecord->fragsMade;
            killerRecord->addMoney(InGame_MoneyTypes::FriendlyKill);
        }
    }
    ++victim.deathTimes;
}

} // namespace match
