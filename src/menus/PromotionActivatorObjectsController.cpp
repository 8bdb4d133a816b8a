/*
 * Shows a list of objects while a promotion is active, all at once or one after another, and
 * follows changes through a global event for as long as it is enabled.
 */
#include "menus/PromotionActivatorObjectsController.h"

#include "state/GlobalVars.h"

namespace menus {

void PromotionActivatorObjectsController::onEnable() {
    if (objectActivationInterval != 0) setAll(false);
    // Called directly because a promotion may already be active before the subscription begins.
    promotionHasChanged();
    state::GlobalVars.PromotionActivatedChangedEvent.subscribe(
        this, &PromotionActivatorObjectsController::promotionHasChanged);
}

void PromotionActivatorObjectsController::onDisable() {
    state::GlobalVars.PromotionActivatedChangedEvent.unsubscribe(this);
    setAll(false);
}

void PromotionActivatorObjectsController::promotionHasChanged() {
    if (state::GlobalVars.activatedPromotion.get().empty()) {
        setAll(false);
    } else if (objectActivationInterval != 0) {
        // The routine reads this index, so it goes back to the first object before the start. With
        // an interval of 2, three objects appear after 2, 4 and 6 seconds.
        objectActivatedNum = 0;
        startRoutine(activateOneByOne());
    } else {
        setAll(true);
    }
}

void PromotionActivatorObjectsController::setAll(bool active) {
    for (const auto& shown : objectsActivatedByPromotion) {
        if (shown) shown->setActive(active);
    }
}

scene::Routine PromotionActivatorObjectsController::activateOneByOne() {
    while (true) {
        co_await scene::seconds(objectActivationInterval);
        const int count = static_cast<int>(objectsActivatedByPromotion.size());
        if (objectActivatedNum >= count) co_return;
        // An empty handle still uses up its turn, and its interval passes with nothing shown.
        if (const auto& next = objectsActivatedByPromotion[static_cast<std::size_t>(objectActivatedNum)])
            next->setActive(true);
        ++objectActivatedNum;
        if (objectActivatedNum >= count) co_return;
    }
}

} // namespace menus
