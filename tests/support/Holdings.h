#pragma once

#include "platform/core/NumberText.h"
#include "rewards/CasesWithWeaponsController.h"
#include "state/GlobalVars.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <map>
#include <ostream>
#include <string>

namespace support {

// Every count that a player owns, as the running game holds it: compared whole, so that a kill or a fault that
// changes anything besides what it should is seen.
struct Holdings {
    int gold = 0;
    int diamonds = 0;
    int spins = 0;
    std::array<int, 4> keys{}; // Common, Rare, Epic, Special
    int cases = 0;
    int weapons = 0;
    std::map<std::string, int> blueprints; // The count of each blueprint collected, by its unique name.

    bool operator==(const Holdings&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const Holdings& held) {
        return out << fmt::format("gold {}, diamonds {}, spins {}, keys {}, cases {}, weapons {}, blueprints {}",
                                  held.gold, held.diamonds, held.spins, held.keys, held.cases, held.weapons,
                                  held.blueprints);
    }
};

inline Holdings holdings() {
    const state::Blackboard& vars = state::GlobalVars;
    Holdings held{vars.goldCurrencyCurrent.get(), vars.diamondCurrencyCurrent.get(), vars.reelSpinNum.get()};
    const std::array keys{&vars.CommonKeysCurrent_Last, &vars.RareKeysCurrent_Last, &vars.EpicKeysCurrent_Last,
                          &vars.SpecialKeysCurrent_Last};
    for (std::size_t tier = 0; tier < keys.size(); ++tier)
        held.keys[tier] = state::readScrambledCount<state::Kriptirane>(*keys[tier]).value_or(-1);
    const rewards::CasesWithWeaponsController* cases = rewards::CasesWithWeaponsController::Instance();
    held.cases = static_cast<int>(cases ? cases->allCasesList.size() : vars.allCasesWithWeaponsOwnedURL.size());
    held.weapons = static_cast<int>(vars.allWeaponsOwnedURL.size());
    for (const auto* tier : {&vars.basicBlueprintsCollected, &vars.rareBlueprintsCollected,
                             &vars.epicBlueprintsCollected, &vars.uniqueBlueprintsCollected}) {
        for (const std::string& entry : *tier) {
            const std::size_t separator = entry.find("***");
            if (separator == std::string::npos) continue;
            // A blueprint listed with none collected is one not listed yet.
            const int count = core::parseInt(std::string_view{entry}.substr(separator + 3)).value_or(-1);
            if (count != 0) held.blueprints[entry.substr(0, separator)] = count;
        }
    }
    return held;
}

} // namespace support
