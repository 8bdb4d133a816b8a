/*
 * Reads the link addresses from an asset into a cache that `current` fills on demand, `replace`
 * overwrites and a restart empties.
 */
#include "menus/OnlineLinks.h"

#include "platform/core/Data.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/World.h"
#include "platform/window/Application.h"

#include <optional>

namespace menus {
namespace {

constexpr std::string_view kLinksAsset = "online/links.json";

std::optional<OnlineLinks> links;
// After a restart the next `current` reads the asset again, and a replacement is gone.
const core::ResetOnRestart resetLinks{[] { links.reset(); }};

} // namespace

const OnlineLinks& OnlineLinks::current() {
    // Only an empty cache is filled, so links put in by `replace` beforehand are not overwritten
    // by the asset's.
    if (!links) links = read(kLinksAsset);
    return *links;
}

void OnlineLinks::replace(OnlineLinks replacement) { links = std::move(replacement); }

OnlineLinks OnlineLinks::read(std::string_view source) {
    const core::Data data = core::Data::loadAsset(source);
    OnlineLinks read;
    read.storePagePrefix = data["storePagePrefix"].as<std::string>();
    for (const core::Data& item : data["social"].optionalItems())
        read.social.push_back({item["name"].as<std::string>(), item["url"].as<std::string>()});
    return read;
}

std::string OnlineLinks::storePage() const {
    return storePagePrefix.empty() ? std::string{} : storePagePrefix + std::string{kApplicationId};
}

bool openStorePage() {
    const std::string page = OnlineLinks::current().storePage();
    // The empty check comes first, so the application is not asked to open anything when there is
    // no prefix.
    return !page.empty() && scene::world().system<window::Application>().openLink(page);
}

} // namespace menus
