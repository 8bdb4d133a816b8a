#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

#include <string_view>

namespace menus {

// The update popup, kept across scenes until it is closed. A forced one has no close button and never closes: the
// player can only go to the store. The popup is opened only where the game has a store page; should it have none all
// the same, the update button is hidden and even a forced popup keeps its close button, so it is never a dead end.
class UpdateAvailableController : public scene::Behaviour {
public:
    bool forceUpdate = false;
    core::Handle<ui::Text> updateMessage;
    core::Handle<scene::Object> closeButton;
    core::Handle<scene::Object> updateButton;

    // The store id is the store's own business, and is not needed to find the page.
    void showUpdatePopUp(std::string_view message, bool forced, std::string_view storeId);
    void updateButtonClicked();
    void closeButtonClicked();

protected:
    void onCreate() override;

private:
    static bool hasStorePage();
};

} // namespace menus
