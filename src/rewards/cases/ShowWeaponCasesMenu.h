#pragma once

#include "platform/scene/Behaviour.h"
#include "state/Vocabulary.h"

#include <string>
#include <vector>

// The list of the cases page: one button a case of the chosen tiers, newest first, or the empty list's note.
namespace rewards::cases {

class ShowWeaponCasesMenu : public scene::Behaviour {
public:
    core::Handle<scene::Object> casesHolderInst;
    std::string weaponCaseBtnIconPrefab;
    core::Handle<scene::Object> noCasesButton;
    std::vector<state::CaseTier> showCasesOfTierList;
    std::vector<core::Handle<scene::Object>> casesShowedList;

    void showCasesFromCategory(const std::vector<state::CaseTier>& showCasesOfTier);
};

} // namespace rewards::cases
