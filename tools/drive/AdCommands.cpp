#include "drive/AdCommands.h"

#include "menus/AdMediationController.h"
#include "menus/AdNetworkClass.h"
#include "platform/scene/Object.h"

namespace drive {
namespace {

// Always has a rewarded ad; counts the ads it was asked to show and not yet reported.
class StandInAdNetwork : public menus::AdNetworkClass {
public:
    int showing = 0;

    bool isRewardedAdLoaded() override { return true; }
    void callRewardedAd() override { ++showing; }
};

menus::AdMediationController& adController() {
    menus::AdMediationController* controller = menus::AdMediationController::instance.get();
    if (!controller) throw Failure{"the game has no ad controller yet"};
    return *controller;
}

StandInAdNetwork* standIn(menus::AdMediationController& controller) {
    if (controller.AdNetworkClassesArr.empty() || !controller.AdNetworkClassesArr.front()) return nullptr;
    return dynamic_cast<StandInAdNetwork*>(controller.AdNetworkClassesArr.front().get());
}

} // namespace

void addAdCommands(Driver& driver) {
    driver.addCommand("ads ready", [](Arguments&) {
        menus::AdMediationController& controller = adController();
        if (standIn(controller)) return;
        auto& network = controller.object().add<StandInAdNetwork>();
        network.nameOfTheNetwork = "standIn";
        controller.AdNetworkClassesArr.insert(controller.AdNetworkClassesArr.begin(), network);
    });
    driver.addCommand("ads approve", [](Arguments& arguments) {
        menus::AdMediationController& controller = adController();
        StandInAdNetwork* network = standIn(controller);
        if (!network) throw Failure{"no ad is ready: use \"ads ready\" first"};
        if (network->showing == 0) throw Failure{"no ad was shown"};
        // Read before anything changes: a prize that is not a whole number throws while the ad
        // still counts as shown.
        const std::optional<int> prize = arguments.isEmpty() ? std::nullopt : std::optional{arguments.whole()};
        --network->showing;
        menus::AdMediationController::rewardedApproved();
        if (prize) controller.offerWallApproved(*prize);
    });
}

} // namespace drive
