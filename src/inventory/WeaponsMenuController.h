#pragma once

#include "inventory/InventoryRules.h"
#include "platform/scene/Behaviour.h"

#include <functional>

namespace inventory {

class ShowWeaponsMenu;

// The category tabs and model filters of the weapons page, and the fade between two lists: the card area fades out,
// the list is rebuilt with the newest filter, and it fades back in. Filters chosen during a fade only change what is
// shown when it ends. Each opening of the page starts again at all weapons, without a fade.
//
// The page may be left while a fade runs; the page then stops that fade where it is, so leaving clears the closing
// and puts the card area back to full opacity, and the filters work again the next time.
class WeaponsMenuController : public scene::Behaviour {
public:
    std::function<void(int)> showSelectedTab; // Shows the tab bar's look for the index.
    core::Handle<ShowWeaponsMenu> ShowWeaponsMenuInst;
    core::Handle<scene::Object> allContentsTab; // Carries the UI group that fades.
    float alphaFadeTime = 0.3f;
    bool isClosingStarted = false;
    bool isOpenedFromMainMenu = false;
    WeaponFilter filterSelected = categoryTabFilter(0);

    // The page's number on the side bar.
    static constexpr int kPageNumber = 4;

    void showCategoryTab(int tab);
    void showModel(const ModelFilter& filter);
    void showTabNumClicked(int tabNum);
    void OnClosingTab();
    void OnOpeningTab();
    void OnFadeOutFinished();

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

private:
    int shownTab_ = 0;
};

} // namespace inventory
