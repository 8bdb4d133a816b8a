/*
 * Deals the row of cards, scrolls it each frame and turns a spin into one award. The timer calls
 * GenerateBlueprints or LoadBlueprints; SpinTheReel takes the spin and saves, decreaseReelSpeed
 * brings the speed to zero, and blueprintPointed then hands the nearest card to the won card.
 * closeWonCard leads to the next deal. spinning_ bars a second spin and a fresh deck, while
 * moving_ keeps the pointer and the clicks working during idling too. dealtAtRebuild_ ties the
 * cards to the state of the catalogue they were dealt from.
 */
#include "blueprints/reel/SlotMachineReel.h"

#include "blueprints/reel/RefreshTimer.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "state/GlobalVars.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace blueprints::reel {

namespace {

// The tier odds of a deal, out of 100: Basic below 45, Rare below 80, Epic to 100.
constexpr int kBasicBelow = 45, kRareBelow = 80, kAllOdds = 100;
// A tier needs this many blueprints left to win before a card is dealt from it.
constexpr std::size_t kLeastToDeal = 2;
// Whole seconds, both ends included: SpinTheReel adds one because the drawn range leaves out its
// upper bound.
constexpr int kShortestSpin = 7, kLongestSpin = 11;
constexpr int kSlowestSpin = 1000, kFastestSpin = 1499;
constexpr float kScriptedSpeed = 1500, kScriptedSlowdownSpeed = 1415, kScriptedStep = 60, kScriptedCrawl = 120;
constexpr float kScriptedStaySpeed = 140;
constexpr int kScriptedSlowdownCard = 6, kScriptedCard = 13;
constexpr float kFastPointer = 200, kFastBounce = 555, kSlowBounce = 150, kReturnSpeed = 65, kFollow = 1.3f;

} // namespace

void SlotMachineReel::onStart() {
    // A generator given through setRandom before this runs is replaced here.
    random_ = core::Random{core::random().bits()};
    startRoutine(startUp());
}

scene::Routine SlotMachineReel::startUp() {
    // A reel that went away while it turned (the player left the menu) gave no award: its spin comes back.
    state::GlobalVars.returnSpinInFlight();
    co_await scene::untilFound(catalogue_);
    // The timer's deal() gives up without this pointer, so it is set before CallStart.
    if (RefreshTimerInst) RefreshTimerInst->SlotMachineReelInst = this;
    // LoadBlueprints reads manipulated_ but doesn't work it out, so it has to be settled before
    // the timer deals.
    manipulateTheReel();
    if (RefreshTimerInst)
        RefreshTimerInst->CallStart();
    else
        core::logWarning("RefreshTimerInst is null");
}

const ManipulatedBlueprints* SlotMachineReel::scriptedOutcome() const {
    if (!catalogue_) return nullptr;
    for (const ManipulatedBlueprints& outcome : catalogue_->ManipulatedBlueprintsArr)
        if (outcome.OnWhichSpinToShowBlueprint == state::GlobalVars.reelSpinsMadeForManipulation) return &outcome;
    return nullptr;
}

void SlotMachineReel::manipulateTheReel() {
    manipulated_ = false;
    const ManipulatedBlueprints* outcome = scriptedOutcome();
    // An outcome without items scripts nothing.
    if (!outcome || outcome->manipulatedItemsList.empty()) return;
    const auto& items = outcome->manipulatedItemsList;
    const ManipulatedBlueprintsItem& item =
        items[static_cast<std::size_t>(random_.range(0, static_cast<int>(items.size())))];
    const Blueprint* blueprint = catalogue_->find(item.classOfTheBlueprint, item.UniqueNameOfBlueprint);
    // A blueprint that is missing, already collected, Unique or Bonus leaves the deck unscripted,
    // and the spin then follows the timed schedule.
    manipulated_ = blueprint && !blueprint->isBlueprintCollected &&
                   item.classOfTheBlueprint != Blueprint_Class::Unique &&
                   item.classOfTheBlueprint != Blueprint_Class::Bonus;
}

// Deals one card by drawing a number from a range cut down to the tiers that can still be dealt.
// With all three it is 0 to 99. With Basic and one higher tier it is 0 to 79, and 45 to 79 goes to
// whichever of the two is left; without Basic the range starts at 45. False means that no tier has
// enough blueprints, and the card is left as it was.
bool SlotMachineReel::chooseTierOfTheBlueprint(std::size_t index) {
    const std::size_t basic = catalogue_->toWinList(Blueprint_Class::Basic).size();
    const std::size_t rare = catalogue_->toWinList(Blueprint_Class::Rare).size();
    const std::size_t epic = catalogue_->toWinList(Blueprint_Class::Epic).size();
    const bool hasRare = rare >= kLeastToDeal, hasEpic = epic >= kLeastToDeal, hasBasic = basic >= kLeastToDeal;
    const int upper = hasRare && hasEpic ? kAllOdds : (hasRare || hasEpic ? kRareBelow : kBasicBelow);
    const int lower = hasBasic ? 0 : kBasicBelow;
    if (!hasBasic && upper == kBasicBelow) return false;
    const int draw = random_.range(lower, upper);
    Blueprint_Class tier = Blueprint_Class::Basic;
    if (draw >= kRareBelow)
        tier = Blueprint_Class::Epic;
    else if (draw >= kBasicBelow)
        tier = hasRare ? Blueprint_Class::Rare : Blueprint_Class::Epic;
    reelElements[index]->chooseRandomBlueprint(*catalogue_, tier, random_);
    if (tier == Blueprint_Class::Rare) ++rareCards_;
    if (tier == Blueprint_Class::Epic) ++epicCards_;
    return true;
}

// Tries the outcomes due on this spin in turn until the card accepts an item from one. On false,
// LoadBlueprints falls back to the card's saved entry.
bool SlotMachineReel::chooseManipulatedBlueprint(std::size_t index) {
    if (!catalogue_) return false;
    for (const ManipulatedBlueprints& outcome : catalogue_->ManipulatedBlueprintsArr) {
        if (outcome.OnWhichSpinToShowBlueprint != state::GlobalVars.reelSpinsMadeForManipulation) continue;
        if (outcome.manipulatedItemsList.empty()) continue;
        const auto& items = outcome.manipulatedItemsList;
        const ManipulatedBlueprintsItem& item =
            items[static_cast<std::size_t>(random_.range(0, static_cast<int>(items.size())))];
        if (reelElements[index]->chooseManipulatedBlueprint(
                *catalogue_, item.classOfTheBlueprint, item.UniqueNameOfBlueprint, item.multiplierValueOfBlueprint))
            return true;
    }
    return false;
}

// Reads the number after the first underscore of the card's object name, up to a second one if
// there is any: blueprint_13 gives 13. A name without an underscore, or without digits there,
// gives -1, which matches no scripted card. Scripted spins therefore depend on how the cards are
// named.
int SlotMachineReel::cardNumber(const BlueprintRepresenter& card) {
    const std::string& name = card.object().name();
    const std::size_t first = name.find('_');
    if (first == std::string::npos) return -1;
    const std::size_t second = name.find('_', first + 1);
    const std::string_view digits =
        std::string_view{name}.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    int number = -1;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

void SlotMachineReel::GenerateBlueprints() {
    if (spinning_ || !catalogue_) return;
    state::GlobalVars.moneyCardsChoosedForThisSpin = {};
    core::logInfo("GENERATE");
    manipulateTheReel();
    rareCards_ = epicCards_ = 0;
    for (std::size_t i = 0; i < reelElements.size(); ++i) {
        if (!reelElements[i]) continue;
        // The deal ends at the first card that no tier can fill, before the deck is saved.
        if (!chooseTierOfTheBlueprint(i)) {
            if (BlueprintsMenu_AlertMessages) BlueprintsMenu_AlertMessages->setActive(true);
            empty_ = true;
            return;
        }
    }
    const int count = static_cast<int>(reelElements.size());
    if (!empty_ && count > 0) {
        if (!manipulated_) {
            int first = -1;
            // A plain deck without a Rare card has one random card dealt again at the same odds,
            // and likewise for Epic.
            if (rareCards_ == 0) {
                first = random_.range(0, count);
                chooseTierOfTheBlueprint(static_cast<std::size_t>(first));
                ++rareCards_;
            }
            if (epicCards_ == 0) {
                int second = random_.range(0, count);
                // The second redraw must not land on the card just redealt. A row of one card has
                // no other index to offer, so the count check keeps this loop from running
                // forever.
                while (count > 1 && second == first)
                    second = random_.range(0, count);
                chooseTierOfTheBlueprint(static_cast<std::size_t>(second));
                ++epicCards_;
            }
        } else {
            for (std::size_t i = 0; i < reelElements.size(); ++i)
                if (reelElements[i] && cardNumber(*reelElements[i]) == kScriptedCard) chooseManipulatedBlueprint(i);
        }
    }
    saveChoosedDeck();
}

void SlotMachineReel::saveChoosedDeck() {
    // The deck held is exactly this one, one entry a card in the row's order.
    std::vector<std::string> deck;
    for (const core::Handle<BlueprintRepresenter>& card : reelElements)
        if (card) deck.push_back(card->deckEntry());
    state::GlobalVars.blueprintsReelChoosed = std::move(deck);
    // SpinTheReel compares this stamp with the catalogue's count and refuses cards dealt before a
    // rebuild.
    dealtAtRebuild_ = catalogue_->rebuildCount();
    state::GlobalVars.SaveGameData();
}

// Puts the saved deck back onto the row, entry by entry. The first entry that doesn't load ends
// the loop and leads to a new deal. An empty deck, as a spin leaves it, takes the same way but
// without the warning.
void SlotMachineReel::LoadBlueprints() {
    if (!catalogue_) return;
    const std::vector<std::string>& deck = state::GlobalVars.blueprintsReelChoosed;
    core::logInfo("GlobalVars.blueprintsReelChoosed.Count {}", deck.size());
    bool fits = !deck.empty() && deck.size() == reelElements.size();
    for (std::size_t i = 0; fits && i < reelElements.size(); ++i) {
        if (!reelElements[i]) continue;
        const bool scripted =
            manipulated_ && cardNumber(*reelElements[i]) == kScriptedCard && chooseManipulatedBlueprint(i);
        if (!scripted) fits = reelElements[i]->loadBlueprint(*catalogue_, deck[i]);
    }
    if (!fits) {
        if (!deck.empty()) core::logWarning("The held reel deck doesn't fit the catalogue; a new one is dealt");
        RefreshTheReel();
        return;
    }
    dealtAtRebuild_ = catalogue_->rebuildCount();
}

void SlotMachineReel::RefreshTheReel() {
    // A finished spin leaves the speed at zero and moving_ false, so both are set back for idling.
    reelSpeed = kIdleSpeed;
    moving_ = true;
    if (RefreshTimerInst)
        RefreshTimerInst->refreshTime();
    else
        GenerateBlueprints();
}

bool SlotMachineReel::SpinTheReel() {
    if (spinning_ || !catalogue_ || state::GlobalVars.reelSpinNum < 1) return false;
    if (dealtAtRebuild_ != catalogue_->rebuildCount()) {
        // The cards point into to-win lists that have changed since they were dealt: deal again, spend nothing.
        core::logWarning("The reel's cards are older than the catalogue; the spin waits for a new deal");
        RefreshTheReel();
        return false;
    }
    // Until the award is made, the spin's own record says how to give it back.
    state::GlobalVars.reelSpinInFlight =
        fmt::format("{}|{}", state::GlobalVars.reelSpinsMade, state::GlobalVars.reelSpinsMadeForManipulation);
    // The record is taken before the counters move: with 12 spins made and the scripted counter at
    // 3 it reads 12|3, and the counters go on to 13 and 4.
    ++state::GlobalVars.reelSpinsMade;
    // The scripted counter stops one past the last outcome's spin: if that is 5, it reaches 6 and
    // stays there. This counts on the list ending with its highest spin number.
    const auto& outcomes = catalogue_->ManipulatedBlueprintsArr;
    if (!outcomes.empty() &&
        state::GlobalVars.reelSpinsMadeForManipulation <= outcomes.back().OnWhichSpinToShowBlueprint)
        ++state::GlobalVars.reelSpinsMadeForManipulation;
    state::GlobalVars.reelSpinNum = state::changedCount(state::GlobalVars.reelSpinNum, -1);
    // The spin uses up the deck. It is cleared in the same save, so a reload deals new cards
    // instead of bringing these back.
    state::GlobalVars.blueprintsReelChoosed.clear();
    state::GlobalVars.SaveGameData();
    if (BlueprintPointedObjHolder) BlueprintPointedObjHolder->setActive(false);
    manipulationStarted_ = false;
    pointed_ = false;
    secondsToSpin_ = random_.range(kShortestSpin, kLongestSpin + 1);
    // manipulated_ was settled when the deck was dealt, so moving the counter above doesn't change
    // how this spin runs.
    reelSpeed = manipulated_ ? kScriptedSpeed : static_cast<float>(random_.range(kSlowestSpin, kFastestSpin + 1));
    core::logInfo("Spin of {} s from {}", secondsToSpin_, reelSpeed);
    // The loss per call if the speed fell evenly: 1000 over 10 s with a call every 0.5 s makes 20
    // calls of 50.
    step_ = reelSpeed / (static_cast<float>(secondsToSpin_) / secondsToCallDecrease);
    decreasedCalledTimes_ = 0;
    // A scripted spin starts no timer here; it keeps its speed until the slowdown card reaches the
    // pointer.
    if (!manipulated_) callAfter("decreaseReelSpeed", secondsToCallDecrease, &SlotMachineReel::decreaseReelSpeed);
    spinning_ = true;
    moving_ = true;
    return true;
}

// Takes one slowdown step, and orders the award once the speed is zero. A plain spin repeats it on
// a timer, braking hardest at first. From 1000 with 20 calls and a step of 50, five calls take 75
// each, down to 625, five take 62.5, down to 312.5, five take 50, down to 62.5, and the last five
// take 12.5 each. A scripted spin is stepped by itemPointedByArrow and ArrowStayInItem instead.
void SlotMachineReel::decreaseReelSpeed() {
    if (!spinning_) return;
    float v = reelSpeed;
    const int n = decreasedCalledTimes_;
    const float steps = static_cast<float>(secondsToSpin_) / secondsToCallDecrease;
    const int quarter = static_cast<int>(0.25f * steps), half = static_cast<int>(0.5f * steps),
              threeQuarters = static_cast<int>(0.75f * steps);
    if (!manipulated_) {
        if (v > 0) {
            if (n < quarter) {
                v -= 1.5f * step_;
            } else if (n < half) {
                v -= 1.25f * step_;
            } else if (n < threeQuarters) {
                v -= step_;
                // The speed left after the third quarter is kept, so that the last quarter can
                // share it out evenly and end at zero.
                if (n + 1 == threeQuarters) remainingSpeed_ = v;
            } else if (steps > static_cast<float>(n)) {
                v -= remainingSpeed_ / (steps - static_cast<float>(threeQuarters));
            }
        }
        ++decreasedCalledTimes_;
    } else if (v > kScriptedCrawl) {
        // From 1415, 22 steps of 60 lead to 95. The row then holds that speed until the scripted
        // card is at the pointer.
        v -= kScriptedStep;
    } else if (lastPinClicked_ && cardNumber(*lastPinClicked_) == kScriptedCard) {
        // From 95 the speed goes to 55, 30, 15, 10, 5 and 0.
        v -= v > 80 ? 40 : v > 50 ? 25 : v > 20 ? 15 : v > 0 ? 5 : 0;
    }
    if (v < 0) v = 0;
    // Float rounding may leave a small remainder, so the number of calls ends the spin as well.
    if (!manipulated_ && steps <= static_cast<float>(decreasedCalledTimes_)) v = 0;
    reelSpeed = v;
    if (v > 0 && !manipulated_) {
        callAfter("decreaseReelSpeed", secondsToCallDecrease, &SlotMachineReel::decreaseReelSpeed);
    } else if (v <= 0 && !pointed_) {
        reelSpeed = 0;
        decreasedCalledTimes_ = 0;
        // Keeps a further step at zero speed from ordering a second award.
        pointed_ = true;
        callAfter("blueprintPointed", secondsToCallDecrease, &SlotMachineReel::blueprintPointed);
    }
}

void SlotMachineReel::blueprintPointed() {
    if (!spinning_) return;
    spinning_ = false;
    moving_ = false;
    // Exactly one card is awarded: the one whose middle is nearest the pointer.
    BlueprintRepresenter* nearest = nullptr;
    float best = 0;
    for (const core::Handle<BlueprintRepresenter>& card : reelElements) {
        if (!card) continue;
        // cardX is the left edge, so half the width is added for the middle. On a tie the card
        // earlier in the row is kept.
        const float distance = std::abs(cardX(*card) + kCardWidth / 2 - pointerX);
        if (!nearest || distance < best) {
            nearest = card.get();
            best = distance;
        }
    }
    // The award is saved together with the end of the spin's record; a spin that awards nothing is given back.
    const std::string inFlight = std::exchange(state::GlobalVars.reelSpinInFlight, std::string{});
    if (nearest && BlueprintPointedObj) {
        core::logInfo("{}", nearest->object().name());
        if (BlueprintPointedObjHolder) BlueprintPointedObjHolder->setActive(true);
        if (BlueprintPointedObj->selectBlueprint(*catalogue_, nearest->blueprintClass(), nearest->blueprintNumber(),
                                                 nearest->blueprintMultiplierValue())) {
            ++awards_;
            return;
        }
    }
    // The record goes back in place first, because returnSpinInFlight needs it to undo the spin.
    state::GlobalVars.reelSpinInFlight = inFlight;
    state::GlobalVars.returnSpinInFlight();
}

void SlotMachineReel::closeWonCard() {
    if (!BlueprintPointedObj || !BlueprintPointedObj->isAnimateFillBarFinished()) {
        if (BlueprintPointedObj) BlueprintPointedObj->finishAnimateFillBar();
        return;
    }
    if (BlueprintPointedObjHolder) BlueprintPointedObjHolder->setActive(false);
    RefreshTheReel();
}

float SlotMachineReel::cardX(const BlueprintRepresenter& card) const {
    const auto* rect = card.object().get<ui::RectTransform>();
    return rect ? rect->anchoredPosition().x : 0;
}

void SlotMachineReel::setCardX(BlueprintRepresenter& card, float x) {
    if (auto* rect = card.object().get<ui::RectTransform>()) rect->setAnchoredPosition({x, rect->anchoredPosition().y});
}

void SlotMachineReel::onUpdate() {
    const float delta = time().delta();
    // The row moves first, so that the pointer and the click are judged by this frame's positions.
    moveTheReel(delta);
    arrowMove(delta);
    // A card that reaches the pointer clicks; during a scripted spin it also slows the row.
    if (BlueprintRepresenter* card = cardAtPointer(); card && card != lastPinClicked_.get()) itemPointedByArrow(*card);
}

void SlotMachineReel::onPhysicsStep() {
    if (cardAtPointer()) ArrowStayInItem();
}

// Scrolls by the speed alone, without looking at spinning_ or moving_; the row rests only because
// the speed is zero. At 1500, a frame of 0.02 s shifts each card by 30.
void SlotMachineReel::moveTheReel(float delta) {
    if (reelElements.size() < 2) return;
    const float d = reelSpeed * delta;
    for (const core::Handle<BlueprintRepresenter>& card : reelElements)
        if (card) setCardX(*card, cardX(*card) - d);
    if (reelElements.front() && cardX(*reelElements.front()) <= endPointX) {
        const core::Handle<BlueprintRepresenter> first = reelElements.front();
        reelElements.erase(reelElements.begin());
        // Placed from the last card, not from endPointX, so that an overshoot doesn't alter the
        // spacing. With the default gap, a last card at 900 puts this one at 1070.
        setCardX(*first, cardX(*reelElements.back()) + kCardWidth + gapPlates);
        reelElements.push_back(first);
    }
}

// With the pointer at 0, a card counts while its left edge is between -180 and 30. The trigger is
// wider than the default gap, so two cards can be in it; the one earlier in the row is returned,
// and the next one clicks only after that has left.
BlueprintRepresenter* SlotMachineReel::cardAtPointer() const {
    const float left = pointerX - kPointerTriggerWidth / 2, right = pointerX + kPointerTriggerWidth / 2;
    for (const core::Handle<BlueprintRepresenter>& card : reelElements) {
        if (!card) continue;
        const float x = cardX(*card);
        if (x < right && x + kCardWidth > left) return card.get();
    }
    return nullptr;
}

void SlotMachineReel::itemPointedByArrow(BlueprintRepresenter& card) {
    if (!spinning_ && !moving_) return;
    lastPinClicked_ = card;
    if (pinClickAudioSource) pinClickAudioSource->play();
    if (!spinning_ || !manipulated_) return;
    const int number = cardNumber(card);
    if (!manipulationStarted_) {
        // Later steps are counted in cards, so the slowdown has to begin at a fixed card for the
        // row to be slow when the scripted one arrives.
        if (number == kScriptedSlowdownCard) {
            secondsToSpin_ = 14;
            reelSpeed = kScriptedSlowdownSpeed;
            manipulationStarted_ = true;
            decreaseReelSpeed();
        }
    } else {
        decreaseReelSpeed();
    }
}

// While the scripted card stays at the pointer no new card comes to click, so timed steps take
// over from the clicks. Above kScriptedStaySpeed the card is still passing by and orders nothing.
void SlotMachineReel::ArrowStayInItem() {
    if (!spinning_ || !manipulated_ || !manipulationStarted_) return;
    if (lastPinClicked_ && cardNumber(*lastPinClicked_) == kScriptedCard && reelSpeed > 0 &&
        reelSpeed <= kScriptedStaySpeed)
        callAfter("decreaseReelSpeed", secondsToCallDecrease, &SlotMachineReel::decreaseReelSpeed);
}

void SlotMachineReel::setArrowAngle(float degrees) {
    angle_ = degrees;
    if (ArrowReelInst) ArrowReelInst->setLocalRotation(glm::angleAxis(glm::radians(degrees), core::Vec3{0, 0, 1}));
}

// Swings the pointer as the cards' left edges pass it. The deflection runs from 0 to
// kDeflectionLimit degrees and is stored negated in angle_.
void SlotMachineReel::arrowMove(float delta) {
    if (!moving_) return;
    const float bounce = reelSpeed > kFastPointer ? kFastBounce : kSlowBounce;
    float deflection = -angle_;
    for (const core::Handle<BlueprintRepresenter>& card : reelElements) {
        if (!card) continue;
        const float x = cardX(*card);
        // An edge pushes the pointer from 10 units before pointerX until 20 units past it.
        if (x - 10 <= pointerX && pointerX <= x + 20) {
            if (deflection >= kDeflectionLimit) return;
            // In a fast row the deflection grows with time. In a slow one it follows the edge's
            // position: an edge 10 past the pointer gives 1.3 * 20 = 26 degrees.
            deflection =
                reelSpeed > kFastPointer ? deflection + bounce * delta : kFollow * std::abs(pointerX - (x - 10));
            setArrowAngle(-std::min(deflection, kDeflectionLimit));
            return;
        }
    }
    // With no edge in reach the pointer swings back and stops at 0; from 35 degrees that takes a
    // little over half a second.
    if (deflection > 0) setArrowAngle(-std::max(deflection - kReturnSpeed * delta, 0.0f));
}

} // namespace blueprints::reel
