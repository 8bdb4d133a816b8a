#pragma once

#include "platform/scene/Behaviour.h"
#include "state/Vocabulary.h"

#include <vector>

namespace menus {
class ContentWithTabsController;
}

// The cases page (side-bar page 5): the player's cases under five tabs, all and one a tier, faded from one filter to
// the next. It remembers the last tab, so that coming back from a case (the opening screen, the reveal, the
// preview) shows the same filter, while opening the page from the side bar starts at all cases. The opening screen,
// the reveal and the preview are reached through it.
namespace rewards::cases {

class OpenWeaponsCaseMenuController;
class SeeWeaponInCasePopUpController;
class ShowWeaponCasesMenu;
class WonWeaponFromCaseController;

class CasesMenuController : public scene::Behaviour {
public:
    core::Handle<ShowWeaponCasesMenu> ShowWeaponCasesMenuInst;
    core::Handle<OpenWeaponsCaseMenuController> OpenWeaponsCaseMenuControllerInst;
    core::Handle<SeeWeaponInCasePopUpController> SeeWeaponInCasePopUpControllerInst;
    core::Handle<WonWeaponFromCaseController> WonWeaponFromCaseControllerInst;
    core::Handle<menus::ContentWithTabsController> tabsFromMenu;
    core::Handle<scene::Object> allContentsTab;
    float alphaFadeTime = 0.3f;
    bool isClosingStarted = false;
    int lastViewedTab = 0;
    std::vector<state::CaseTier> caseToShowList{state::CaseTier::Common, state::CaseTier::Rare, state::CaseTier::Epic,
                                                state::CaseTier::Special};
    bool isShowLastViewedCalled = false;

    static CasesMenuController* Instance();

    void showAllWeaponCases(bool startFromMainMenu);
    void showCommonWeaponCases() { showTier(1, state::CaseTier::Common); }
    void showRareWeaponCases() { showTier(2, state::CaseTier::Rare); }
    void showEpicWeaponCases() { showTier(3, state::CaseTier::Epic); }
    void showSpecialWeaponCases() { showTier(4, state::CaseTier::Special); }
    // The filter of a tab: 0 all, 1 Common to 4 Special.
    void showTab(int tab);
    void showLastViewedCases();
    void OnClosingTab();
    void OnOpeningTab();
    void OnFadeOutFinished();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void showTier(int tab, state::CaseTier tier);
};

} // namespace rewards::cases
