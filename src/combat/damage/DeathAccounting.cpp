/*
 * Settles one death from the two tags and the two match records. The victim's side is checked
 * first, then whether there is a killer to credit; what is left is split by whether the sides
 * match. The function keeps no guard against repeats, so its caller must call it once per death.
 */
#include "combat/damage/DeathAccounting.h"

#include "match/AI_DataClass_Component.h"
#include "match/FragsGUI.h"
#include "match/KillFeedNameMarkup.h"
#include "platform/scene/Object.h"
#include "state/PlayerSaveData.h"

namespace combat {

using match::KillFeedNameMarkup;

void DeathAccounting::account(scene::Object& victim, const scene::Object* killer) {
    const int victimSide = KillFeedNameMarkup::sideOfTag(victim.tag());
    if (victimSide == 0) return;
    match::AI_DataClass* victimRecord = match::AI_DataClass_Component::recordOf(&victim);
    // A victim without a match record appears under its object's name.
    const std::string victimName = victimRecord ? victimRecord->ai_Name : victim.name();
    match::FragsGUI* feed = match::FragsGUI::ofScene();

    const int killerSide = killer ? KillFeedNameMarkup::sideOfTag(killer->tag()) : 0;
    match::AI_DataClass* killerRecord = killer ? match::AI_DataClass_Component::recordOf(killer) : nullptr;
    // A killer with a side but no match record is treated like no killer, since there is nowhere
    // to book the frag.
    if (!killer || killer == &victim || killerSide == 0 || !killerRecord) {
        if (feed)
            feed->add({KillFeedNameMarkup::skull(victimSide), "", KillFeedNameMarkup::name(victimName, victimSide),
                       victimSide, "Body", false});
        return;
    }

    if (feed)
        feed->add({KillFeedNameMarkup::name(killerRecord->ai_Name, killerSide), killerRecord->currentWeaponName,
                   KillFeedNameMarkup::name(victimName, victimSide), killerSide, "Body", false});
    if (killerSide == victimSide) {
        killerRecord->fragsMade -= 1;
        killerRecord->addMoney(match::InGame_MoneyTypes::FriendlyKill);
    } else {
        killerRecord->fragsMade += 1;
        killerRecord->addMoney(match::InGame_MoneyTypes::Kill);
    }
    // Reached for kills by either side, so a death by a teammate also counts in the lifetime
    // statistics.
    auto& statistics = state::PlayerSaveData;
    if (victimSide == 1)
        statistics.DeathsAsCounterTerrorist = statistics.DeathsAsCounterTerrorist + 1;
    else
        statistics.DeathsAsTerrorist = statistics.DeathsAsTerrorist + 1;
    if (victimRecord) victimRecord->deathTimes += 1;
}

} // namespace combat
