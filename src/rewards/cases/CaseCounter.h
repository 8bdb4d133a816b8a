#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"
#include "state/Vocabulary.h"

#include <vector>

namespace menus {
class ContentWithTabsController;
class DropDownMenu;
class SideBarMenuController;
} // namespace menus

// What the case and key counters share: "x" and the number counted each frame over the listed tiers, and tier
// buttons that lead to the cases page at that tier's tab, or to the store when there is nothing to show.
namespace rewards::cases {

class CasesMenuController;

class CaseCounter : public scene::Behaviour {
public:
    core::Handle<ui::Text> textField;
    core::Handle<menus::SideBarMenuController> SideBarMenuControllerInst;
    core::Handle<menus::ContentWithTabsController> CasesHolderTabs;
    core::Handle<CasesMenuController> CasesMenuControllerInst;
    core::Handle<menus::DropDownMenu> BuyCasesDropDown, BuyKeysDropDown;

    static constexpr int kCasesPage = 5, kStorePage = 6;

    void openCommonCasesMenuOrStore() { openMenuOrStore(state::CaseTier::Common); }
    void openRareCasesMenuOrStore() { openMenuOrStore(state::CaseTier::Rare); }
    void openEpicCasesMenuOrStore() { openMenuOrStore(state::CaseTier::Epic); }
    void openSpecialCasesMenuOrStore() { openMenuOrStore(state::CaseTier::Special); }

protected:
    // The count shown now.
    virtual int count() = 0;
    // The count that decides where a tier's button leads; empty where the button does nothing.
    virtual std::optional<int> countFor(state::CaseTier tier) = 0;

    void onStart() override { show(); }
    void onUpdate() override { show(); }

private:
    void show();
    void openMenuOrStore(state::CaseTier tier);
};

// The player's cases of the tiers listed; a tier listed twice counts twice. A button follows the whole count.
class ShowCasesNumber : public CaseCounter {
public:
    std::vector<state::CaseTier> casesToShowNum;
    int casesNum = 0;

protected:
    int count() override;
    std::optional<int> countFor(state::CaseTier) override { return count(); }
};

// The player's keys of the tiers listed; a count that does not read adds nothing, and its button does nothing.
class ShowKeysNumber : public CaseCounter {
public:
    std::vector<state::CaseTier> keysToShowNum;
    int keysNum = 0;

protected:
    int count() override;
    std::optional<int> countFor(state::CaseTier tier) override;
};

} // namespace rewards::cases
