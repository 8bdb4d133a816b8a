/*
 * Animates a text from a balance's old value to its new one. `getGlobalVarValue` runs every frame:
 * it notices a change, sets up the count and writes the label, while the iterating methods re-arm
 * themselves and only move `iterated_`, clearing `counting_` at the end. The currency count
 * computes each value from the step number; the spin count walks from its present value towards
 * the balance.
 */
#include "menus/UpdateTextValueFromGlobalVars.h"

#include "platform/core/NumberText.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"

namespace menus {

namespace {

std::optional<int> balanceOf(GlobalVarsName name) {
    auto& vars = state::GlobalVars;
    switch (name) {
    case GlobalVarsName::goldCurrencyCurrent: return vars.goldCurrencyCurrent.get();
    case GlobalVarsName::reelSpinNum: return vars.reelSpinNum.get();
    case GlobalVarsName::diamondCurrencyCurrent: return vars.diamondCurrencyCurrent.get();
    }
    // Reached for a value outside the enumeration, which a cast can produce; callers then leave
    // the text alone.
    return std::nullopt;
}

// Steps of the spin counter: long strides far from the balance, single spins close to it.
constexpr int kFarDistance = 100, kNearDistance = 10;
constexpr int kFarStep = 50, kMiddleStep = 5, kNearStep = 1;

} // namespace

void UpdateTextValueFromGlobalVars::onStart() { TextComponent = object().get<ui::Text>(); }

std::string UpdateTextValueFromGlobalVars::format(int value) const {
    const bool grouped = formatAsCurrency && nameOfTheGlobalVar != GlobalVarsName::reelSpinNum;
    return grouped ? core::grouped(value) : std::to_string(value);
}

int UpdateTextValueFromGlobalVars::stepCount() const {
    // Truncates just as the last phase's bound in `iterateCurrency` does; the count ends when
    // `step_` equals this number exactly.
    return static_cast<int>(secondsToIterateCounter / invokeIterationAfterSeconds);
}

void UpdateTextValueFromGlobalVars::getGlobalVarValue() {
    const std::optional<int> now = balanceOf(nameOfTheGlobalVar);
    if (!now) {
        core::logWarning("There is no method for variable with name {}", static_cast<int>(nameOfTheGlobalVar));
        return;
    }
    // Compares with the balance last seen, not with the number on screen: if 0 becomes 100 and
    // then 150 during the count, the label jumps to 100 and counts on from there.
    if (*now != old_) {
        counting_ = true;
        iterated_ = old_;
        difference_ = *now - old_;
        old_ = *now;
        step_ = 0;
        if (nameOfTheGlobalVar == GlobalVarsName::reelSpinNum) {
            callAfter("iterateReelSpinNum", invokeIterationAfterSeconds,
                      &UpdateTextValueFromGlobalVars::iterateReelSpinNum);
        } else {
            callAfter("iterateCurrency", invokeIterationAfterSeconds, &UpdateTextValueFromGlobalVars::iterateCurrency);
        }
        callAfter("activateAnimObjects", kAnimationDelay, &UpdateTextValueFromGlobalVars::activateAnimObjects);
    }
    if (!TextComponent) return;
    const std::string shown = !counting_        ? format(*now)
                              : difference_ > 0 ? fmt::format("<color=#43d40a>{}</color>", format(iterated_))
                                                : fmt::format("<color=red>{}</color>", format(iterated_));
    // This runs every frame, so the text is set only when it differs.
    if (TextComponent->text() != shown) TextComponent->setText(shown);
}

void UpdateTextValueFromGlobalVars::iterateCurrency() {
    const std::optional<int> balance = balanceOf(nameOfTheGlobalVar);
    if (!balance) return;
    // Single precision on purpose: 1.3 / 0.1 is 12.999999, so the count has 12 steps and an uneven rhythm.
    const float steps = secondsToIterateCounter / invokeIterationAfterSeconds;
    // The balance has already moved and only the label lags, so the starting value is the balance
    // less the difference.
    const int start = *balance - difference_;
    const int t = step_;
    const float d = static_cast<float>(difference_);
    // Each phase truncates its stride to a whole number first. With the default timing, a gain of
    // 100 from 0 gives 0, 7, 15, 23, then 22, 27, 33, 38, then 56, 63, 70, 77.
    if (t < static_cast<int>(steps / 3)) {
        iterated_ = start + (static_cast<int>(d / (steps / 3)) * t) / 3;
    } else if (t < static_cast<int>(steps / 1.5f)) {
        iterated_ = start + (static_cast<int>(d / (steps / 1.5f)) * t) / 2;
    } else if (t < static_cast<int>(steps)) {
        iterated_ = start + static_cast<int>(d / steps) * t;
    }
    // The last step moves nothing and only ends the count; the next frame shows the balance
    // itself, which closes the gap left by truncation.
    if (t == stepCount()) {
        step_ = 0;
        counting_ = false;
    } else {
        step_ = t + 1;
        callAfter("iterateCurrency", invokeIterationAfterSeconds, &UpdateTextValueFromGlobalVars::iterateCurrency);
    }
}

void UpdateTextValueFromGlobalVars::iterateReelSpinNum() {
    const int balance = state::GlobalVars.reelSpinNum;
    const int distance = std::abs(balance - iterated_);
    // From a distance of 230 this takes three strides of 50 down to 80, then fives down to 10,
    // then ones. No stride exceeds the distance it is used for, so the count meets the balance
    // exactly.
    const int step = distance > kFarDistance ? kFarStep : distance > kNearDistance ? kMiddleStep : kNearStep;
    iterated_ += balance > iterated_ ? step : -step;
    if (iterated_ == balance) {
        counting_ = false;
        return;
    }
    callAfter("iterateReelSpinNum", invokeIterationAfterSeconds, &UpdateTextValueFromGlobalVars::iterateReelSpinNum);
}

void UpdateTextValueFromGlobalVars::activateAnimObjects() {
    for (const auto& animated : animObjects) {
        if (!animated) continue;
        animated->setActive(false);
        animated->setActive(true);
    }
}

} // namespace menus
