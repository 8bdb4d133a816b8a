#pragma once

#include "platform/scene/Behaviour.h"
#include "rewards/cases/OpenWeaponsCaseMenuController.h"

// On the 3D case: the opening clip's end event reaches the opening screen through it. The screen reveals once per
// opening however many ways the end is reported.
namespace rewards::cases {

class CaseAnimatorScript : public scene::Behaviour {
public:
    core::Handle<OpenWeaponsCaseMenuController> OpenWeaponsCaseMenuControllerInst;

    void caseAnimFinished() {
        if (OpenWeaponsCaseMenuControllerInst) OpenWeaponsCaseMenuControllerInst->caseOpeningAnimFinished();
    }

protected:
    void answer(scene::Message& message) override {
        message.on("caseAnimFinished", this, &CaseAnimatorScript::caseAnimFinished);
    }
};

} // namespace rewards::cases
