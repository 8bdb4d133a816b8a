#pragma once

#include "menus/PromotionActivatorObjectsController.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

#include <vector>

namespace menus {

// The promotion's intro: it shows the promotion's name, exactly as the configuration writes it, and when its
// animation ends (the clip's event "animationFinishedEvent") hands over to the promotion displays and hides itself.
class PromotionSalesEffectController : public scene::Behaviour {
public:
    core::Handle<ui::Text> promotionNameTextLabel;
    std::vector<core::Handle<PromotionActivatorObjectsController>> promotionControllersToActivate;

    void animationFinishedEvent();

protected:
    void onEnable() override;
    void answer(scene::Message& message) override {
        message.on("animationFinishedEvent", this, &PromotionSalesEffectController::animationFinishedEvent);
    }
};

} // namespace menus
