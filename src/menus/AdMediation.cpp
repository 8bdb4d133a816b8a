/*
 * Reads the remote configuration from XML into plain structs and converts two kinds of text, ad
 * orders and versions, into forms that code can use. The reader stops at the first failure and
 * returns nothing, so a caller never gets a half-filled document. The two converters work on their
 * arguments alone and can be called in any order.
 */
#include "menus/AdMediation.h"

#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "platform/core/XmlElement.h"

#include <fmt/format.h>

namespace menus {
namespace {

// A missing element and an empty one both give an empty text; fields that must tell them apart use
// optionalTextOf.
std::string textOf(const core::XmlElement& record, std::string_view name) {
    const std::optional<core::XmlElement> element = record.child(name);
    return element ? element->text() : std::string{};
}

// Keeps a missing element apart from an empty one, which the promotion needs, since only a present
// and empty one clears it.
std::optional<std::string> optionalTextOf(const core::XmlElement& record, std::string_view name) {
    const std::optional<core::XmlElement> element = record.child(name);
    return element ? std::optional{element->text()} : std::nullopt;
}

} // namespace

std::optional<AdMediation> readAdMediation(std::string_view text, std::string& why) {
    const std::optional<core::XmlElement> root = core::XmlElement::parse(text, why);
    if (!root) return std::nullopt;
    if (root->name() != "AdMediation") {
        why = fmt::format("the root element is \"{}\", not \"AdMediation\"", root->name());
        return std::nullopt;
    }

    AdMediation document;
    // A record without an AdsOrder still fills its slot, with no order inside, so callers have to
    // check both levels.
    if (const auto record = root->child("InterstitialAds"))
        document.interstitialAds = InterstitialAds{.adsOrder = optionalTextOf(*record, "AdsOrder")};
    if (const auto record = root->child("RewardedAds"))
        document.rewardedAds = RewardedAds{.adsOrder = optionalTextOf(*record, "AdsOrder")};
    if (const auto record = root->child("AdProperties")) {
        AdProperties& properties = document.adProperties.emplace();
        if (const auto times = record->child("showAfterTimes")) {
            const std::optional<int> value = core::parseInt(core::trimmed(times->text()));
            // A value that is present but unreadable rejects the whole document, while a missing
            // one just keeps the 0.
            if (!value) {
                why = fmt::format("showAfterTimes \"{}\" is not a whole number", times->text());
                return std::nullopt;
            }
            properties.showAfterTimes = *value;
        }
        properties.showOnLaunch = textOf(*record, "showOnLaunch");
        properties.showInterstitialIfThereIsRewardedAd = textOf(*record, "showInterstitialIfThereIsRewardedAd");
        properties.bannerToShow = textOf(*record, "bannerToShow");
    }
    if (const auto record = root->child("AppVersion")) {
        // The numeric fields stay as texts here, so a malformed version or launch count does not
        // fail the reading.
        document.appVersion = AppVersion{
            .forceUpdate = textOf(*record, "forceUpdate"),
            .PREVIOUSversionNumber = textOf(*record, "PREVIOUSversionNumber"),
            .versionNumber = textOf(*record, "versionNumber"),
            .versionNumberInReview = textOf(*record, "versionNumberInReview"),
            .showRateBoxOnHowManyLaunches = textOf(*record, "showRateBoxOnHowManyLaunches"),
            .appleID = textOf(*record, "appleID"),
        };
    }
    if (const auto record = root->child("AppOptions"))
        document.appOptions = AppOptions{.activatedPromotion = optionalTextOf(*record, "ActivatedPromotion")};
    return document;
}

std::vector<std::string> splitAdsOrder(const std::optional<std::string>& order) {
    std::vector<std::string> names;
    if (!order) return names;
    // The pieces are views into the order, so each is copied into a string that can outlive it.
    for (const std::string_view piece : core::split(*order, "#"))
        names.emplace_back(piece);
    return names;
}

std::optional<long long> versionCode(std::string_view version) {
    if (!core::contains(version, ".")) return 0;
    const std::vector<std::string_view> pieces = core::split(version, ".");
    if (pieces.size() < 3) return std::nullopt;
    std::array<long long, 3> numbers{};
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        const std::optional<int> number = core::parseInt(core::trimmed(pieces[index]));
        if (!number) return std::nullopt;
        numbers[index] = *number;
    }
    const auto [major, minor, patch] = numbers;
    // For 1.12.5 the minor 12 takes the scale 1,000,000 and adds 12,000,000, the patch 5 adds
    // 5,000, and the code is 112,005,000.
    const long long minorScale = minor < 10 ? 10'000'000 : minor < 100 ? 1'000'000 : minor < 1000 ? 100'000 : 10'000;
    const long long patchPart = patch < 10     ? patch * 1000
                                : patch < 100  ? patch * 100
                                : patch < 1000 ? patch * 10
                                               : patch;
    return major * 100'000'000 + minor * minorScale + patchPart;
}

} // namespace menus
