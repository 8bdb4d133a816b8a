/*
 * Assembles the online services on one object, adding the ad network first because the mediation
 * controller is configured with it.
 */
#include "menus/OnlineServices.h"

#include "menus/GetServerTime.h"
#include "menus/InternetCheckController.h"

namespace menus {

void addOnlineServices(scene::Object& object, OnlinePopUps popUps) {
    auto& network =
        object.addConfigured<AdNetworkClass>([](AdNetworkClass& adapter) { adapter.nameOfTheNetwork = "VeltroAds"; });
    // The lambda captures locals by reference and moves the builders out of `popUps`, so it has to
    // run before this function returns.
    object.addConfigured<AdMediationController>([&](AdMediationController& controller) {
        controller.AdNetworkClassesArr = {network};
        controller.UpdateAvailablePopUpPrefab = std::move(popUps.update);
        controller.RateBoxPopUpPrefab = std::move(popUps.rateBox);
    });
    object.add<GetServerTime>();
    object.add<InternetCheckController>();
}

} // namespace menus
