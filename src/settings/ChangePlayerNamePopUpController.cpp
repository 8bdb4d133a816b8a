/*
 * Two controllers share the stored player name: the popup's writes it, and the info page's
 * compares it with its text on each update, so a new name appears without a call between them.
 * Every opening goes through `openPopup`, which allows one popup at a time.
 */
#include "settings/ChangePlayerNamePopUpController.h"

#include "platform/scene/World.h"
#include "settings/PlayerNameRules.h"
#include "state/GlobalVars.h"

namespace settings {

void ChangePlayerNamePopUpController::onEnable() {
    if (playerNameInputField) {
        playerNameInputField->setCharacterLimit(PlayerNameRules::kLongestName);
        playerNameInputField->setText(state::GlobalVars.playerName.get());
    }
    if (alert_txt) alert_txt->setText("");
}

void ChangePlayerNamePopUpController::setPlayerName() {
    const std::string typed = playerNameInputField ? playerNameInputField->text() : std::string{};
    const PlayerNameRules::Verdict verdict = PlayerNameRules::check(typed);
    if (verdict != PlayerNameRules::Verdict::Accepted) {
        if (alert_txt) alert_txt->setText(PlayerNameRules::message(verdict));
        // Leaves before anything is stored, so the popup stays open for another try.
        return;
    }
    displayNameChangedSuccessfull(typed);
}

void ChangePlayerNamePopUpController::displayNameChangedSuccessfull(std::string newName) {
    state::GlobalVars.playerName = std::move(newName);
    state::GlobalVars.playerNameChangedTimes =
        PlayerNameRules::nextChangeCount(state::GlobalVars.playerNameChangedTimes);
    // Saved after both the name and the count are set, so that they are stored together.
    state::GlobalVars.SaveGameData();
    if (close)
        close();
    else
        object().destroy();
}

void ChangePlayerNamePopUpController::displayNameError(std::string_view errorMsg) {
    if (alert_txt) alert_txt->setText(errorMsg);
}

void ChangePlayerNamePopUpController::cancelChangeName() {
    if (close)
        close();
    else
        object().destroy();
}

void ChangePlayerNamePopUpController::hideCancelButton() {
    if (cancelBtn) cancelBtn->setActive(false);
}

ChangePlayerNamePopUpController* PlayerDisplayNameController::openPopup() {
    // Nothing here clears the handle, so opening again relies on it testing false once the popup
    // is destroyed.
    if (ChangeNamePopUpInst) return nullptr;
    scene::Object* popup = world().instantiate(popupTemplate);
    if (!popup) return nullptr;
    ChangeNamePopUpInst = popup;
    return popup->get<ChangePlayerNamePopUpController>();
}

void PlayerDisplayNameController::playerNameClicked() { openPopup(); }

void PlayerDisplayNameController::GetDisplayNameSuccess(std::string_view displayName) {
    if (!displayName.empty()) return;
    // If a popup is already open, `openPopup` gives null and that popup keeps its cancel button.
    if (ChangePlayerNamePopUpController* popup = openPopup()) popup->hideCancelButton();
}

void PlayerDisplayNameController::onUpdate() {
    const std::string& name = state::GlobalVars.playerName.get();
    if (playerNameText && playerNameText->text() != name) playerNameText->setText(name);
    if (name.empty() && !isChangeNameDisplayed) {
        // Set before the attempt and not cleared here, so the popup opens by itself once, not
        // again on the next update after it closes.
        isChangeNameDisplayed = true;
        if (ChangePlayerNamePopUpController* popup = openPopup()) popup->hideCancelButton();
    }
}

} // namespace settings
