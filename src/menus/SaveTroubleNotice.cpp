#include "menus/SaveTroubleNotice.h"

#include "menus/AlertMessagePopUpController.h"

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
    tell();
}

void SaveTroubleNotice::onDisable() { storage::settings().troubleArose.unsubscribe(this, &SaveTroubleNotice::tell); }

void SaveTroubleNotice::tell() {
    // Each kind has its own alert; they stand one over the other.
    while (const std::optional<Trouble> trouble = storage::settings().takeUntoldTrouble())
        AlertMessagePopUpController::show(world(), textFor(*trouble));
}

} // namespace menus
