#pragma once

#include "platform/scene/Behaviour.h"

#include <functional>
#include <vector>

// Tabs inside a page whose panels fade: the panel shown fades out, and the chosen one fades in when that ends. A tab
// number out of range chooses tab 0; choosing the tab shown closes and reopens it. A container that is hidden while
// a switch runs finishes the switch at once, and with `refreshTabOnDisable` it comes back on tab 0, with panel 0
// shown, as its buttons show.
//
// `showSelectedTab` shows the buttons' looks for the index selected.
namespace menus {

class ContentWithTabsController : public scene::Behaviour {
public:
    std::vector<core::Handle<scene::Object>> tabButtons;
    std::function<void(int)> showSelectedTab;
    std::vector<core::Handle<scene::Object>> tabContents; // Parallel to the buttons.
    float alphaFadeTime = 0.3f;
    bool isClosingStarted = false;
    core::Handle<scene::Object> closingTab, openingTab;
    bool refreshTabOnDisable = false;

    void tabButtonClicked(int tabNum);
    void OnClosingTab();
    void OnOpeningTab();
    void OnFadeOutFinished();

protected:
    void onStart() override;
    void onDisable() override;

private:
    scene::Object* panel(int number) const;
    void showOnly(scene::Object* shown);
};

// Tabs inside a page that switch their panels at once, without fades.
class FilterWeaponsWithTabsController : public scene::Behaviour {
public:
    std::vector<core::Handle<scene::Object>> tabButtons;
    std::function<void(int)> showSelectedTab;
    std::vector<core::Handle<scene::Object>> tabContents;

    void tabButtonClicked(int tabNum);
    void activateFirstTab();

protected:
    void onStart() override { tabButtonClicked(0); }
};

} // namespace menus
