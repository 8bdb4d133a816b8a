/*
 * Both buttons and setNumDirectly end in show, which rewrites the text and disables a button at
 * its end of the range. The difficulty picker reuses all of this and overrides only the conversion
 * from number to text.
 */
#include "match/spawn/NumberSelectorComponent.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace match {

void NumberSelectorComponent::onStart() {
    value_ = defaultNum;
    show();
    if (decreaseButton) decreaseButton->onClick.subscribe(this, &NumberSelectorComponent::decreaseButtonClicked);
    if (increaseButton) increaseButton->onClick.subscribe(this, &NumberSelectorComponent::increaseButtonClicked);
}

void NumberSelectorComponent::setNumDirectly(int num) {
    defaultNum = value_ = num;
    show();
}

void NumberSelectorComponent::decreaseButtonClicked() {
    // The limits bind the steps, not setNumDirectly. With a range of 1 to 5, a value set to 8 is
    // shown as 8 and can only be stepped down.
    if (numRange.x < static_cast<float>(value_)) --value_;
    show();
}

void NumberSelectorComponent::increaseButtonClicked() {
    if (numRange.y > static_cast<float>(value_)) ++value_;
    show();
}

std::string NumberSelectorComponent::shown(int value) const { return fmt::format("{}", value); }

void NumberSelectorComponent::show() {
    if (numText) numText->setText(shown(value_));
    if (decreaseButton) decreaseButton->setInteractable(numRange.x < static_cast<float>(value_));
    if (increaseButton) increaseButton->setInteractable(numRange.y > static_cast<float>(value_));
}

std::string ChangeDifficultyComponent::shown(int value) const {
    // Clamping keeps the index within the three words: 2 gives "medium", while 0 gives "easy" and
    // 7 gives "hard".
    const int index = std::clamp(value, 1, 3) - 1;
    return numToDifficulty[static_cast<std::size_t>(index)];
}

} // namespace match
