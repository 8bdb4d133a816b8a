/*
 * Answers questions about a single blueprint: its tier from a word or a name, its shown name, its
 * progress, and which newly-unlocked list it joins.
 */
#include "blueprints/Blueprint.h"

#include "localization/LocalizationDataDictionary.h"
#include "platform/core/EnumNames.h"
#include "state/GlobalVars.h"
#include "weapons/AllWeaponsVisualData.h"

#include <fmt/format.h>

#include <algorithm>

namespace blueprints {

std::string_view tierWord(Blueprint_Class tier) { return core::nameOf(tier); }

std::optional<Blueprint_Class> parseTier(std::string_view word) { return core::parseEnum<Blueprint_Class>(word); }

std::string Blueprint::shownObjectName() const {
    const std::string shown = weapons::AllWeaponsVisualData::shownNameOfWritten(NameOfTheObject);
    return std::string{localization::LocalizationDataDictionary::GetLocalizedText(shown)};
}

std::optional<Blueprint_Class> tierOfName(std::string_view skinUniqueName) {
    // The order of `kTiers` decides, not the place in the name: "RareBasic" gives Basic. Bonus is
    // not among them, so a name with only that word gives nothing.
    for (const Blueprint_Class tier : kTiers)
        if (skinUniqueName.find(tierWord(tier)) != std::string_view::npos) return tier;
    return std::nullopt;
}

float Blueprint::share() const {
    if (numOfBlueprintsToCollect <= 0) return 0;
    // Converted before dividing, as 3 / 4 in whole numbers would be 0 instead of 0.75.
    return std::clamp(static_cast<float>(blueprintsCollected) / static_cast<float>(numOfBlueprintsToCollect), 0.0f,
                      1.0f);
}

void Blueprint::listAsNewlyUnlocked() const {
    auto& list = TypeOfTheBlueprint == Blueprint_Type::Map ? state::GlobalVars.mapsNewlyUnlockedArr
                                                           : state::GlobalVars.skinsNewlyUnlockedArr;
    list.push_back(UniqueNameOfTheBlueprint);
}

} // namespace blueprints
