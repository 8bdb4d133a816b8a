#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

#include <string_view>

namespace menus {

// The "rate the game" popup, kept across scenes until it is closed. Rating ends the prompts for good; closing it
// brings it back at the next launch that qualifies. It is opened only where the game has a store page; without
// one the rate button is hidden.
class RateBoxController : public scene::Behaviour {
public:
    core::Handle<ui::Text> rateMessage; // Its template's own words stand.
    core::Handle<scene::Object> rateButton;

    void showRateBoxPopUp(std::string_view, std::string_view) {}
    void rateButtonClicked();
    void closeButtonClicked();

protected:
    void onCreate() override;
};

} // namespace menus
