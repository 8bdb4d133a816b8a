#pragma once

#include "platform/animation/Animator.h"
#include "platform/scene/Behaviour.h"

// The won-card popup's close control. The first tap while the popup's animation or the card's count still runs
// takes both to their end; the next closes the popup, and the reel idles with a new deck. The popup itself is the
// reel's `BlueprintPointedObjHolder`, which the reel hides.
namespace blueprints::reel {

class BlueprintRepresenter;
class SlotMachineReel;

class BlueprintWonController : public scene::Behaviour {
public:
    core::Handle<animation::Animator> BlueprintWonAnimator; // None when the popup has no animation.
    SlotMachineReel* SlotMachineReelInst = nullptr;
    core::Handle<BlueprintRepresenter> BlueprintWonRepresenter; // The card, the reel's `BlueprintPointedObj`.

    void closeClicked();
};

} // namespace blueprints::reel
