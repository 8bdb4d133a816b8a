#pragma once

#include "blueprints/BlueprintDataClass.h"
#include "blueprints/CountUpBar.h"
#include "blueprints/crafting/CraftingBlueprintsTimer.h"
#include "menus/AdMediationController.h"
#include "menus/EarnItemEffectController.h"
#include "platform/audio/AudioSource.h"

#include <array>
#include <functional>

// The crafting panel beside the skins browser: one more blueprint of the viewed skin for gold, after a crafting time
// of the skin's tier on the server's clock; diamonds finish early (a price per started half hour left); the claim
// adds exactly one copy. Only one craft exists at a time: Start is refused while one is paid for, running or waiting
// to be claimed. A craft whose skin became complete meanwhile, or whose skin the catalogue lacks, offers the gold back
// instead. The payment and the craft it started are stored in one save.
//
// Once per craft a rewarded ad cuts the time by its tier's minutes. The ad button shows only while a craft runs, the
// cut is unused and the ad controller has an ad ready. Pressing it makes the panel the target of the next reward; the
// approval (the named message "rewardedAdApproved", or the controller's approval event) counts only while the panel
// waits for the ad it asked for, so an approval meant for another menu, a second report of the same ad or one after
// the cut was used grants nothing. The cut is stored at the approval, then shown as the countdown running down a
// minute a step once the server's time has been measured again.
namespace blueprints::crafting {

class CraftingBlueprintsController : public scene::Behaviour {
public:
    int DiamondsPriceFor30Min = 2;
    int GoldPriceToStartCrafting = 10000;

    core::Handle<CraftingBlueprintsTimer> CraftingBlueprintsTimerInst;
    core::Handle<ui::Text> InfoTextField, StartFinishButtonText, priceTextField;
    core::Handle<scene::Object> StartFinishButton, priceEarHolder, coinIcon, diamondIcon, NotEnoughDiamondsPopUpInst,
        NotEnoughGoldPopUpInst, CraftedSkinPopUp;
    // The panel's blueprint card, and the crafted card with its bar.
    std::function<void(const Blueprint*, std::string_view uniqueName)> representBlueprint;
    std::function<void(const Blueprint&)> representCrafted;
    core::Handle<CountUpBar> craftedBar;
    // After a claim or refund: the browser refreshes its counts and turns to this skin.
    std::function<void(const std::string&)> resetBrowser;
    std::function<void()> selectCurrentlyCraftingSkin;
    core::Handle<scene::Object> reduceTimeWithAdButton;
    core::Handle<ui::Text> reduceTimeAmmountText; // "-15 min"
    core::Handle<menus::AdMediationController> AdMediationControllerInst;
    // The cut's sound of each tier, Basic to Unique, played as its animation begins.
    std::array<core::Handle<audio::AudioSource>, 4> reduceTimeSounds;
    // The effect that shows each payment and refund flying between the button and the wallet; none without a path.
    std::string EarnItemEffectPrefab;

    // Starts the panel and its countdown; on a hidden screen, as soon as the screen shows.
    void CreateMe();
    void changeSkinViewing(std::string_view skinViewingNow);
    void StartFinishButtonClicked();
    void BlueprintClicked();
    void ButtonReduceTimeWithRewardedAdClicked();
    // An ad was watched to the end: the cut applies if this panel asked for it.
    void rewardedAdApproved();

    // Called by the countdown.
    void checkingInternetConnection();
    void noInternetConnection();
    void internetConnectionStarted();
    void CurrentlyNotCrafting();
    void CurrentlyCrafting(int secondsToCraft);
    void CurrentlyCraftingNoInternet();
    void CraftingFinished();
    void skinIsCollectedStopTheCrafting();
    void CallculateDiamondsToFinish(int secondsToCraft);
    // True also for a name the catalogue lacks, which can only be refunded.
    bool checkIsBlueprintAlreadyCollected(std::string_view skinNameToCheck);
    void playReduceTimeSound(Blueprint_Class tier);

    bool isCurrentlyCrafting() const { return crafting_; }
    bool isCraftingReadyToClaim() const { return readyToClaim_; }

protected:
    void onEnable() override;
    void onDisable() override;
    void answer(scene::Message& message) override;

private:
    scene::Routine startUp();
    bool TryStartCrafting();
    bool TryFinishCrafting();
    void ClaimCrafted();
    void ReturnGoldForCrafting();
    void ClaimCompleted();
    void clearCraft();
    void showButton(bool shown, std::string_view label = {});
    void showPrice(bool diamonds, int amount);
    void setInfo(std::string_view text);
    // The ad button and its label, for a running craft whose cut is unused while an ad is ready.
    void showAdButton();
    void hideAdButton();
    void showTheReduceTimeAmmount();
    // A payment (`spending`) or a refund, shown at the action button.
    void showEffect(menus::ImageEffectType kind, int value, bool spending);
    bool waitingForOwnAd() const;

    core::Handle<BlueprintDataClass> catalogue_;
    std::string currentSkinViewing_ = "Glock_Basic_1";
    bool crafting_ = false, readyToClaim_ = false;
    int diamondsToFinish_ = 0;
    bool createAsked_ = false, started_ = false;
    bool adAsked_ = false, approvedToReduce_ = false;
};

} // namespace blueprints::crafting
