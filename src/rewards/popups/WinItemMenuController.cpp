/*
 * Shows one of several prepared 3D models for a won item and colours it by tier. The won methods
 * pick the model through showModel, take title and colours from dressForTier, and then paint the
 * trim. Showing a model also hides the main menu's page in view, and both button handlers bring
 * that page back before destroying the popup, so a new way of closing has to do the same.
 */
#include "rewards/popups/WinItemMenuController.h"

#include "menus/SideBarMenuController.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"
#include "weapons/RotateObjectController.h"

namespace rewards::popups {

namespace {

std::string_view titleOf(state::CaseTier tier, bool isKey) {
    switch (tier) {
    case state::CaseTier::Common: return isKey ? "Common Key" : "Common Case";
    case state::CaseTier::Rare: return isKey ? "Rare Key" : "Rare Case";
    case state::CaseTier::Epic: return isKey ? "Epic Key" : "Epic Case";
    case state::CaseTier::Special: return isKey ? "Special Key" : "Special Case";
    // Rented has no title. With no default case here, a compiler can warn when a new tier is left
    // out; the return after the switch covers values outside the enum.
    case state::CaseTier::Rented: return {};
    }
    return {};
}

// Empty handles and objects without a mesh renderer are passed over, so one missing part does not
// stop the rest from being coloured.
void paint(const std::vector<core::Handle<scene::Object>>& objects, core::Color color) {
    for (const auto& object : objects)
        if (object)
            if (auto* renderer = object->get<render::MeshRenderer>()) renderer->material().color = color;
}

} // namespace

// The side bar is searched for once and then kept; while none is found, each call searches again
// and gives null.
menus::SideBarMenuController* WinItemMenuController::sideBar() {
    if (!SideBarMenuControllerInst) SideBarMenuControllerInst = world().find<menus::SideBarMenuController>();
    return SideBarMenuControllerInst.get();
}

// Static and tolerant of null, so the daily reward popup can use it with its own side bar. A page
// number outside menuObjects changes nothing.
void WinItemMenuController::showPageInView(menus::SideBarMenuController* sideBar, bool shown) {
    if (!sideBar) return;
    const int page = state::GlobalVars.mainMenuOpenMenuNum;
    if (page < 0 || static_cast<std::size_t>(page) >= sideBar->menuObjects.size()) return;
    if (const auto& object = sideBar->menuObjects[static_cast<std::size_t>(page)]) object->setActive(shown);
}

// The chosen handle is recognised by its address, so callers must pass the member itself. A copy
// would have its model switched off in the loop and on again afterwards.
void WinItemMenuController::showModel(const core::Handle<scene::Object>& chosen) {
    for (const core::Handle<scene::Object>* model :
         {&Key_1, &Case_1, &CaseAndKey_1, &Keys_6, &CasesAndKeys_6, &Keys_OfferInApp, &CasesAndKeys_OfferInApp,
          &CasesAndKeys_OldPlayerRefund})
        if (*model && model != &chosen) (*model)->setActive(false);
    if (chosen) chosen->setActive(true);
    // The rotator follows the chosen model, so dragging or turning acts on what is visible.
    if (RotateObjectControllerInst) RotateObjectControllerInst->objToRotate = chosen;
    showPageInView(sideBar(), false);
}

// The tier is checked before it indexes the colour arrays. On false nothing has changed, so a
// paint that follows uses the colours chosen earlier, white at first.
bool WinItemMenuController::dressForTier(state::CaseTier tier, bool isKey) {
    if (tier == state::CaseTier::Rented || static_cast<int>(tier) < 0 ||
        static_cast<std::size_t>(tier) >= lineColors.size())
        return false;
    const auto index = static_cast<std::size_t>(tier);
    if (wonText) wonText->setText(titleOf(tier, isKey));
    if (upperImage) upperImage->setColor(lineColors[index]);
    caseTexture = caseColors[index];
    keyTexture = keyColors[index];
    return true;
}

void WinItemMenuController::caseWon(state::CaseTier caseTierWon, int num) {
    if (num == 1) showModel(Case_1);
    dressForTier(caseTierWon, false);
    changeCaseTextures();
}

// A count of 1 shows the single pair and any other count, such as 3, the larger set. dressForTier
// must come before the two paint calls, because it picks the colours they use; the title names the
// case only.
void WinItemMenuController::caseAndKeyWon(state::CaseTier caseTierWon, int num) {
    showModel(num == 1 ? CaseAndKey_1 : CasesAndKeys_6);
    dressForTier(caseTierWon, false);
    changeCaseTextures();
    changeKeyTextures();
}

void WinItemMenuController::keyWon(state::CaseTier caseTierWon, int num) {
    showModel(num == 1 ? Key_1 : Keys_6);
    dressForTier(caseTierWon, true);
    changeKeyTextures();
}

// Offers and the refund set a fixed title and the Epic line colour, and leave the models' trim
// unpainted.
void WinItemMenuController::keysOfferInApp() {
    showModel(Keys_OfferInApp);
    if (wonText) wonText->setText("Special Offer Keys");
    if (upperImage) upperImage->setColor(lineColors[static_cast<std::size_t>(state::CaseTier::Epic)]);
}

void WinItemMenuController::casesAndKeysOfferInApp() {
    showModel(CasesAndKeys_OfferInApp);
    if (wonText) wonText->setText("Special Offer Cases and Keys");
    if (upperImage) upperImage->setColor(lineColors[static_cast<std::size_t>(state::CaseTier::Epic)]);
}

void WinItemMenuController::casesAndKeysOldPlayerRefund() {
    showModel(CasesAndKeys_OldPlayerRefund);
    if (wonText) wonText->setText("Old Player Refund Cases and Keys");
    if (upperImage) upperImage->setColor(lineColors[static_cast<std::size_t>(state::CaseTier::Epic)]);
}

void WinItemMenuController::changeCaseTextures() { paint(casesObjectsToChangeTexture, caseTexture); }

void WinItemMenuController::changeKeyTextures() { paint(keyObjectsToChangeTexture, keyTexture); }

void WinItemMenuController::openCasesMenu() {
    if (menus::SideBarMenuController* bar = sideBar()) {
        // The page hidden by showModel is made visible before the tab changes, so the side bar
        // switches from its normal state. Without a side bar the popup just closes.
        showPageInView(bar, true);
        bar->tabButtonClicked(kCasesPage);
    }
    object().destroy();
}

void WinItemMenuController::closeButtonClicked() {
    showPageInView(sideBar(), true);
    object().destroy();
}

} // namespace rewards::popups
