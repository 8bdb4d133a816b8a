#pragma once

#include "platform/scene/Behaviour.h"

namespace bots {
class BotBrain;
}

// Holds a bot on one enemy chosen by the scene: each frame the bot sees that enemy when its eyes have a clear line to
// it and hears it within its hearing range, remembers where it saw or heard it, and looks for no other. Without an
// enemy the bot neither sees nor hears anyone.
namespace match {

class UpdateEnforcedEnemy : public scene::Behaviour {
public:
    core::Handle<scene::Object> enemy;
    core::Handle<bots::BotBrain> brain;

protected:
    void onCreate() override;
    void onUpdate() override;
};

} // namespace match
