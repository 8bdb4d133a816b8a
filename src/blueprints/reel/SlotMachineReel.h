#pragma once

#include "blueprints/reel/BlueprintRepresenter.h"
#include "menus/UpperBarController.h"
#include "platform/audio/AudioSource.h"

#include <vector>

// The blueprint reel: a row of cards that scrolls right to left under a pointer. Between spins it idles with a deck
// dealt from the to-win lists with fixed tier odds (a tier with fewer than two blueprints left is never dealt). A
// spin costs one of the player's spins, runs fast, slows on a schedule of timed steps (or, for a scripted deck, card
// by card until the scripted card stops at the pointer) and, once at rest, awards exactly the card nearest the
// pointer through the won-card popup. The deck is held in the player's state, so that it comes back within the
// refresh period; a held deck that doesn't fit the catalogue is dealt anew.
//
// Positions are in the row's own units (the row's parent rectangle); cards are `kCardWidth` wide, the pointer stands
// at `pointerX`.
namespace blueprints::reel {

class RefreshTimer;

class SlotMachineReel : public scene::Behaviour, public menus::ReelSpinState {
public:
    static constexpr float kCardWidth = 150;
    static constexpr float kIdleSpeed = 100;
    // The pointer's trigger: wide enough that a card stays in it through the last slowdown steps of a scripted spin.
    static constexpr float kPointerTriggerWidth = 60;
    static constexpr float kDeflectionLimit = 35;

    std::vector<core::Handle<BlueprintRepresenter>> reelElements; // Leftmost first; named "blueprint_N".
    core::Handle<scene::Object> ArrowReelInst;
    core::Handle<scene::Object> BlueprintsMenu_AlertMessages;
    core::Handle<scene::Object> BlueprintPointedObjHolder;
    core::Handle<BlueprintRepresenter> BlueprintPointedObj;
    core::Handle<RefreshTimer> RefreshTimerInst;
    core::Handle<audio::AudioSource> pinClickAudioSource;
    float pointerX = 0;
    float endPointX = -800; // A card whose left edge reaches it wraps behind the last card.
    float gapPlates = 20;
    float reelSpeed = kIdleSpeed;
    float secondsToCallDecrease = 0.5f;

    bool theReelIsSpinning() const override { return spinning_; }
    // Awards made by this reel since it was created: one per finished spin.
    int awardsMade() const { return awards_; }
    BlueprintDataClass* catalogue() const { return catalogue_.get(); }

    // False, and nothing spent, without spins, during a spin or on cards dealt before the catalogue last changed.
    bool SpinTheReel();
    void GenerateBlueprints();
    void LoadBlueprints();
    void RefreshTheReel();
    // The won-card popup's close: the first tap ends its animation, the next closes it and deals anew.
    void closeWonCard();

    void setRandom(core::Random random) { random_ = random; }

protected:
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;

private:
    scene::Routine startUp();
    void moveTheReel(float delta);
    void arrowMove(float delta);
    void itemPointedByArrow(BlueprintRepresenter& card);
    void ArrowStayInItem();
    void decreaseReelSpeed();
    void blueprintPointed();
    void manipulateTheReel();
    bool chooseTierOfTheBlueprint(std::size_t index);
    bool chooseManipulatedBlueprint(std::size_t index);
    const ManipulatedBlueprints* scriptedOutcome() const;
    void saveChoosedDeck();
    float cardX(const BlueprintRepresenter& card) const;
    void setCardX(BlueprintRepresenter& card, float x);
    BlueprintRepresenter* cardAtPointer() const;
    static int cardNumber(const BlueprintRepresenter& card);
    void setArrowAngle(float degrees);

    core::Handle<BlueprintDataClass> catalogue_;
    core::Random random_{0x5107};
    core::Handle<BlueprintRepresenter> lastPinClicked_;
    bool spinning_ = false, moving_ = true, manipulated_ = false, manipulationStarted_ = false, pointed_ = false,
         empty_ = false;
    int secondsToSpin_ = 0, decreasedCalledTimes_ = 0, rareCards_ = 0, epicCards_ = 0, awards_ = 0;
    float step_ = 0, remainingSpeed_ = 0, angle_ = 0;
    int dealtAtRebuild_ = -1;
};

} // namespace blueprints::reel
