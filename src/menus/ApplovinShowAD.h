#pragma once

#include "platform/scene/Behaviour.h"

// The hook of one more ad network, kept where the menus call it. Ads come through `AdMediationController` and its
// `AdNetworkClass` adapters; this network has no adapter in this build, so asking it shows nothing and costs the
// player nothing.
namespace menus {

class ApplovinShowAD : public scene::Behaviour {
public:
    static void callAppLovinAD() {}
};

} // namespace menus
