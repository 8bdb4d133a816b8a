#include "blueprints/reel/BlueprintWonController.h"

#include "blueprints/reel/BlueprintRepresenter.h"
#include "blueprints/reel/SlotMachineReel.h"

namespace blueprints::reel {

void BlueprintWonController::closeClicked() {
    if (BlueprintWonAnimator) {
        const animation::StateInfo state = BlueprintWonAnimator->currentState(0);
        if (state.normalizedTime < 1) {
            BlueprintWonAnimator->play(state.name, 0, 1);
            if (BlueprintWonRepresenter) BlueprintWonRepresenter->finishAnimateFillBar();
            return;
        }
    }
    // The reel finishes a running count first, and closes the popup once it has ended.
    if (SlotMachineReelInst) SlotMachineReelInst->closeWonCard();
}

} // namespace blueprints::reel
