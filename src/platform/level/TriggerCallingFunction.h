#pragma once

#include "platform/core/Handle.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/Behaviour.h"

#include <string>
#include <string_view>

namespace scene {
class Object;
}

// A zone that tells another object when the player walks into it, by sending it the named message. Bots, weapons and
// anything else that enters are ignored. Half-configured zones say so in the log rather than doing nothing quietly.
namespace level {

// The player's own object, the only one that the zone answers.
inline constexpr std::string_view kPlayerObjectName = "AdvancedPlayerMobile";

class TriggerCallingFunction : public scene::Behaviour, public physics::TriggerListener {
public:
    core::Handle<scene::Object> objectToCallTheFunctionOn;
    std::string nameOfTheFunctionToCall;

    void onTriggerEnter(physics::Collider& other) override;
};

} // namespace level
