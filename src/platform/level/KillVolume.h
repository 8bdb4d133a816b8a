#pragma once

#include "platform/physics/TriggerListener.h"
#include "platform/scene/Behaviour.h"

#include <string_view>

namespace level {

// A trigger under the map: whoever falls into it is told so by the named message, sent to the root of the object
// that fell, whose own code decides what falling out costs.
inline constexpr std::string_view kFellOutOfTheWorld = "FellOutOfTheWorld";

class KillVolume : public scene::Behaviour, public physics::TriggerListener {
public:
    void onTriggerEnter(physics::Collider& other) override;
};

} // namespace level
