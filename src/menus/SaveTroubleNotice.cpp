/*
 * Takes untold troubles from the settings until none is left, on being enabled and on each event
 * while enabled, and shows each as an alert or as a line of `shownIn`.
 */
#include "menus/SaveTroubleNotice.h"

#include "localization/LocalizationDataDictionary.h"
#include "menus/AlertMessagePopUpController.h"
#include "platform/scene/Object.h"

#include <fmt/format.h>

namespace menus {

using Trouble = storage::StoredSettings::Trouble;

std::string_view SaveTroubleNotice::textFor(Trouble trouble) {
    switch (trouble) {
    case Trouble::Unsaved: return kUnsaved;
    case Trouble::StartedAnew: return kStartedAnew;
    case Trouble::Mended: return kMended;
    }
    return kUnsaved;
}

void SaveTroubleNotice::onEnable() {
    storage::settings().troubleArose.subscribe(this, &SaveTroubleNotice::tell);
    // Catches up on troubles that arose while this was not subscribed.
    tell();
}

void SaveTroubleNotice::onDisable() { storage::settings().troubleArose.unsubscribe(this, &SaveTroubleNotice::tell); }

void SaveTroubleNotice::tell() {
    while (const std::optional<Trouble> trouble = storage::settings().takeUntoldTrouble()) {
        if (!shownIn) {
            // Each kind has its own alert; they stand one over the other.
            AlertMessagePopUpController::show(world(), textFor(*trouble));
            continue;
        }
        const std::string_view told = localization::LocalizationDataDictionary::GetLocalizedText(textFor(*trouble));
        const std::string& before = shownIn->text();
        // The first text stands alone and each further one goes on a new line below; the joined
        // string is complete before `setText` replaces what `before` refers to.
        shownIn->setText(before.empty() ? std::string{told} : fmt::format("{}\n{}", before, told));
        if (panel) panel->setActive(true);
    }
}

} // namespace menus
