#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"
#include "state/Vocabulary.h"

#include <functional>

// One case on the cases page: its tier's name and look, and a press that opens it on the opening screen.
namespace rewards::cases {

class CaseObjectRepresenterInList : public scene::Behaviour {
public:
    int numInAllCasesArr = 0;
    core::Handle<ui::Text> caseText;
    std::function<void(state::CaseTier)> showTierLook; // The template's picture and colours of a tier.

    // "Common Case" to "Special Case"; empty for any other tier.
    static std::string_view caseNameOf(state::CaseTier tier);

    void representCase(int caseIndex, state::CaseTier tier);
    void onCaseClicked();
};

} // namespace rewards::cases
