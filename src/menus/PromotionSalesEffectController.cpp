#include "menus/PromotionSalesEffectController.h"

#include "platform/scene/Object.h"
#include "state/GlobalVars.h"

namespace menus {

void PromotionSalesEffectController::onEnable() {
    if (!promotionNameTextLabel) return;
    // The name comes from the web, so no markup in it takes effect.
    promotionNameTextLabel->setRichText(false);
    promotionNameTextLabel->setText(state::GlobalVars.activatedPromotion.get());
}

void PromotionSalesEffectController::animationFinishedEvent() {
    for (const auto& controller : promotionControllersToActivate) {
        if (controller) controller->setEnabled(true);
    }
    object().setActive(false);
}

} // namespace menus
