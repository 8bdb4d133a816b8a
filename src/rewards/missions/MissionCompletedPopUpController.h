#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

// The short notice that a mission is done, over whatever is on screen; it ends itself after `kShownSeconds`.
namespace rewards::missions {

inline constexpr std::string_view kMissionsCompleteSmallPopUp = "Prefabs/MissionsCompleteSmallPopUp";

class MissionCompletedPopUpController : public scene::Behaviour {
public:
    core::Handle<ui::Text> missionDescriptionText;

    static constexpr float kShownSeconds = 5;

    void destroyPopUp() { object().destroy(); }

protected:
    void onStart() override {
        callAfter("destroyPopUp", kShownSeconds, &MissionCompletedPopUpController::destroyPopUp);
    }
};

} // namespace rewards::missions
