/*
 * Works out sight and hearing of the one set enemy afresh on each update, writes both to the
 * vision and hearing components, then passes the results to the brain looked up once at creation.
 */
#include "match/spawn/UpdateEnforcedEnemy.h"

#include "platform/bots/BotBrain.h"
#include "platform/bots/BotHearing.h"
#include "platform/bots/BotVision.h"
#include "platform/scene/Object.h"

namespace match {

void UpdateEnforcedEnemy::onCreate() { brain = object().get<bots::BotBrain>(); }

void UpdateEnforcedEnemy::onUpdate() {
    auto* vision = object().getInChildren<bots::BotVision>();
    auto* hearing = object().getInChildren<bots::BotHearing>();
    if (!enemy) {
        if (vision) vision->canSeeEnemy = false;
        if (hearing) hearing->canHearEnemy = false;
        return;
    }
    const core::Vec3 at = enemy->position();
    const bool sees = vision && vision->canSee(*enemy);
    // The range is inclusive and measured from the bot's own object, not from the child that holds
    // the hearing.
    const bool hears = hearing && glm::distance(object().position(), at) <= hearing->distanceOfHearingEnemy;
    if (vision) vision->canSeeEnemy = sees;
    if (hearing) hearing->canHearEnemy = hears;
    if (!brain) return;
    brain->searchForNewAI = false;
    // Each position is written only while its sense holds, so a lost enemy leaves its last known
    // spot behind.
    if (sees) brain->lastSeenEnemyPosition = at;
    if (hears) brain->lastHeardEnemyPosition = at;
}

} // namespace match
