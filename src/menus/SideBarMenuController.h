#pragma once

#include "platform/animation/Animator.h"
#include "platform/scene/Behaviour.h"

#include <functional>
#include <vector>

// The main menu's side bar: tab buttons that switch between full-screen pages. The page in view is
// `GlobalVars::mainMenuOpenMenuNum` (0 home, 1 play, 2 player info, 3 daily missions, 4 weapons, 5 cases, 6 store),
// so it survives scene changes within a run. A switch fades the page in view out while its first child grows to
// 1.2, and opens the chosen page when that fade ends; choices made meanwhile only change which page opens. Leaving and
// entering the home page ("HomeMenuCanvas") plays the labels' "sideBarButtonAnim" forwards and backwards
// (float "Direction").
//
// `showSelectedTab` shows the buttons' looks: the index selected, or -1 for all in their normal look.
namespace menus {

inline constexpr std::string_view kHomeMenuCanvas = "HomeMenuCanvas";

class SideBarMenuController : public scene::Behaviour {
public:
    std::vector<core::Handle<scene::Object>> tabButtons;
    std::function<void(int)> showSelectedTab;
    std::vector<core::Handle<scene::Object>> menuObjects; // Parallel to the buttons; an entry may be empty.
    std::vector<core::Handle<animation::Animator>> sideBarButtonLabels;
    float alphaFadeTime = 0.3f;
    bool isClosingStarted = false;
    core::Handle<scene::Object> closingMenu, openingMenu;

    static constexpr float kClosingGrowth = 1.2f;
    static constexpr float kLabelsReturnFrom = 0.4f;

    void tabButtonClicked(int tabNum);
    void OnOpeningMenu();
    void OnClosingMenu();
    void OnFadeOutFinished();

protected:
    void onStart() override;

private:
    scene::Object* page(int number) const;
    void showTab(int number) const;
};

} // namespace menus
