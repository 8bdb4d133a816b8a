#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/Vocabulary.h"

#include <array>
#include <vector>

namespace menus {
class SideBarMenuController;
}
namespace weapons {
class RotateObjectController;
}

// The popup that shows a won case, key or both as a turning 3D model titled with its tier. While it is up the
// main menu's page in view is hidden; its buttons show that page again, or go to the cases page.
namespace rewards::popups {

class WinItemMenuController : public scene::Behaviour {
public:
    core::Handle<weapons::RotateObjectController> RotateObjectControllerInst;
    core::Handle<ui::Image> upperImage;
    core::Handle<ui::Text> wonText;
    std::array<core::Color, state::kOwnedTierCount> lineColors{}; // By case tier.
    core::Handle<scene::Object> Key_1, Case_1, CaseAndKey_1, Keys_6, CasesAndKeys_6, Keys_OfferInApp,
        CasesAndKeys_OfferInApp, CasesAndKeys_OldPlayerRefund;
    // The trim of every case and key model, which wears the tier's colour.
    std::vector<core::Handle<scene::Object>> casesObjectsToChangeTexture, keyObjectsToChangeTexture;
    std::array<core::Color, state::kOwnedTierCount> caseColors{}, keyColors{};
    core::Color caseTexture = core::kWhite, keyTexture = core::kWhite; // The colours chosen.
    core::Handle<menus::SideBarMenuController> SideBarMenuControllerInst;

    static constexpr int kCasesPage = 5;

    void caseWon(state::CaseTier caseTierWon, int num);
    void caseAndKeyWon(state::CaseTier caseTierWon, int num);
    void keyWon(state::CaseTier caseTierWon, int num);
    void keysOfferInApp();
    void casesAndKeysOfferInApp();
    void casesAndKeysOldPlayerRefund();
    void openCasesMenu();
    void closeButtonClicked();
    void changeCaseTextures();
    void changeKeyTextures();

    // The side bar's page in view, shown or hidden.
    static void showPageInView(menus::SideBarMenuController* sideBar, bool shown);

private:
    void showModel(const core::Handle<scene::Object>& chosen);
    // Title, line and colours of a tier; false for a tier that has none.
    bool dressForTier(state::CaseTier tier, bool isKey);
    menus::SideBarMenuController* sideBar();
};

} // namespace rewards::popups
