/*
 * Fills the purchase popup's texts, picks one of its two icons and destroys the popup on closing.
 */
#include "menus/InAppCompletedPopUpController.h"

#include "platform/core/NumberText.h"
#include "platform/ui/RectTransform.h"

namespace menus {

void InAppCompletedPopUpController::showPopUp(std::string_view header, int amount,
                                              std::optional<std::string_view> description, bool diamonds) {
    object().setActive(true);
    if (auto* rect = object().get<ui::RectTransform>()) rect->fillParent();
    if (headerMessage) headerMessage->setText(header);
    // The amount appears only when no description is given; a description that is present but
    // empty still replaces it.
    if (descriptionMessage)
        descriptionMessage->setText(description ? std::string{*description} : core::grouped(amount));
    if (diamondsIconInst) diamondsIconInst->setActive(diamonds);
    if (coinIconInst) coinIconInst->setActive(!diamonds);
}

void InAppCompletedPopUpController::close() { object().destroy(); }

} // namespace menus
