#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

#include <vector>

namespace menus {

// Shows its objects while a promotion is active: all at once, or one more each interval. They switch off as soon as
// the promotion ends and when this is disabled.
class PromotionActivatorObjectsController : public scene::Behaviour {
public:
    float objectActivationInterval = 0; // Seconds; 0 shows them all at once.
    std::vector<core::Handle<scene::Object>> objectsActivatedByPromotion;
    int objectActivatedNum = 0;

    void promotionHasChanged();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void setAll(bool active);
    scene::Routine activateOneByOne();
};

} // namespace menus
