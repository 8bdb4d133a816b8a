#pragma once

#include "match/GlobalFindObjects.h"
#include "platform/bots/BotBrain.h"
#include "platform/bots/BotHealth.h"
#include "platform/bots/NavAgent.h"
#include "platform/first_person/CollisionLayers.h"
#include "platform/first_person/PlayerCamera.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace support {

// A bot of a side held still in front of the match's player, for tests that shoot it: it stands halfway to whatever
// the player looks at (never further than `kNearEnough`), facing the player, with no conduct of its own.
class Sparring {
public:
    static constexpr float kNearEnough = 6, kFarthest = 100;

    // False when the match has no player or no bot of the side.
    bool take(scene::World& world, std::string_view side) {
        player = world.findByName("AdvancedPlayerMobile");
        if (!player || !match::GlobalFindObjects::zr_FPCameraInst) return false;
        eye = &match::GlobalFindObjects::zr_FPCameraInst->object();
        for (scene::Object* root : world.findAllWithTag(side))
            if (auto* found = root->getInChildren<bots::BotHealth>()) {
                bot = root;
                health_ = found;
            }
        if (!bot) return false;
        if (auto* brain = bot->getInChildren<bots::BotBrain>()) brain->setEnabled(false);
        auto& physics = world.system<physics::PhysicsWorld>();
        const auto wall = physics.raycast(eye->position(), eye->forward(), kFarthest,
                                          physics::CastFilter{first_person::CollisionLayers::BulletBlockers_mod});
        distance = std::min(kNearEnough, (wall ? wall->distance : kFarthest) / 2);
        return true;
    }

    // Puts the bot back in front of the player, as a shot's push or its own fall may have moved it.
    void standBeforeThePlayer() const {
        if (!bot) return;
        core::Vec3 ahead = eye->forward();
        ahead.y = 0;
        ahead = glm::normalize(ahead);
        const core::Vec3 feet = player->position() + ahead * distance;
        if (auto* agent = bot->getInChildren<bots::NavAgent>()) agent->warp(feet);
        bot->setPosition(feet);
        bot->setRotation(core::lookRotation(-ahead));
    }

    // The bot's health while it is there; a dead bot's body is cleared away after a while.
    bots::BotHealth* health() const { return health_.get(); }
    bool isDead() const { return !health_ || health_->isDead(); }

    scene::Object* player = nullptr;
    scene::Object* eye = nullptr;
    core::Handle<scene::Object> bot;
    float distance = 0;

private:
    core::Handle<bots::BotHealth> health_;
};

} // namespace support
