#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <functional>

// The popup in which the player types a new name. A name that passes `PlayerNameRules` is stored with one more
// change counted, the game saved and the popup closed; a refused one leaves the name as it was and says why.
namespace settings {

class ChangePlayerNamePopUpController : public scene::Behaviour {
public:
    core::Handle<ui::InputField> playerNameInputField;
    core::Handle<ui::Text> alert_txt;
    core::Handle<scene::Object> cancelBtn;
    std::function<void()> close; // The popup's closing fade; it destroys the popup.

    void setPlayerName();
    void displayNameChangedSuccessfull(std::string newName);
    // A name service's refusal: the popup stays open and says why.
    void displayNameError(std::string_view errorMsg);
    void cancelChangeName();
    void hideCancelButton();

protected:
    void onEnable() override;
};

// The name on the player's info page: it follows the stored name, opens the popup when tapped, and opens it once by
// itself, without its cancel button, while the player has no name.
class PlayerDisplayNameController : public scene::Behaviour {
public:
    core::Handle<ui::Text> playerNameText;
    std::string popupTemplate;
    core::Handle<scene::Object> ChangeNamePopUpInst;
    bool isChangeNameDisplayed = false;

    void playerNameClicked();
    // A name service's answer: with no name, the popup opens without its cancel button.
    void GetDisplayNameSuccess(std::string_view displayName);

protected:
    void onUpdate() override;

private:
    ChangePlayerNamePopUpController* openPopup();
};

} // namespace settings
