#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The remote configuration document: the ad orders, the ad properties, the app-version and rate-prompt settings and
// the active promotion. Its XML root is "AdMediation", with child elements of the exact names below. A missing element
// leaves its text empty (and `showAfterTimes` 0); a missing record leaves its slot empty, and every use of an empty
// slot counts it as empty or off. "true", "false" and "null" are compared as exact texts.
namespace menus {

struct InterstitialAds {
    std::optional<std::string> adsOrder; // Network names joined by "#".
};

struct RewardedAds {
    std::optional<std::string> adsOrder;
};

struct AdProperties {
    int showAfterTimes = 0; // Every n-th counted call shows an interstitial; 0 or less never.
    std::string showOnLaunch;
    std::string showInterstitialIfThereIsRewardedAd;
    std::string bannerToShow;
};

struct AppVersion {
    std::string forceUpdate;
    std::string PREVIOUSversionNumber;
    std::string versionNumber; // "null", or nothing at all, turns the update check off.
    std::string versionNumberInReview;
    std::string showRateBoxOnHowManyLaunches;
    std::string appleID;
};

struct AppOptions {
    std::optional<std::string> activatedPromotion; // Present and empty clears the promotion.
};

struct AdMediation {
    std::optional<InterstitialAds> interstitialAds;
    std::optional<RewardedAds> rewardedAds;
    std::optional<AdProperties> adProperties;
    std::optional<AppVersion> appVersion;
    std::optional<AppOptions> appOptions;
};

// Nothing, with the reason in `why`, when the text is not well formed, has another root, or has a `showAfterTimes`
// that is not a 32-bit whole number.
std::optional<AdMediation> readAdMediation(std::string_view text, std::string& why);

// An order split at every "#", empty pieces kept; a missing order is empty.
std::vector<std::string> splitAdsOrder(const std::optional<std::string>& order);

// A version's code: major × 100000000 + minor × M + P, where M is 10000000 for a minor below 10, 1000000 below 100,
// 100000 below 1000 and 10000 otherwise, and P is the patch × 1000 below 10, × 100 below 100, × 10 below 1000 and the
// patch itself otherwise; so 1.2.10 is 120001000 and 2.0.1 is 200001000. Wide enough for any three 32-bit numbers. A
// text without "." is 0; one with "." whose first three pieces are not whole numbers has none.
std::optional<long long> versionCode(std::string_view version);

} // namespace menus
