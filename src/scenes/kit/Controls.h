#pragma once

#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "scenes/kit/Buttons.h"

// Settings controls: a switch with its label, a slider with its value, and arrows that step through values. Each is a
// row one touch target high that a layout group can stack; the whole row takes the finger.
namespace scenes::kit {

inline constexpr float kControlRowWidth = 400;

struct ToggleParts {
    scene::Object& object;
    ui::Toggle& toggle;
    ui::Text& label;
};

ToggleParts toggleRow(scene::Object& parent, std::string_view name, std::string_view text, bool on,
                      float width = kControlRowWidth);

struct SliderParts {
    scene::Object& object;
    ui::Slider& slider;
    ui::Text& label;
    ui::Text& value;
};

// The value label follows the slider: whole numbers as they are, others with two decimals.
SliderParts sliderRow(scene::Object& parent, std::string_view name, std::string_view text, float min, float max,
                      float value, bool wholeNumbers, float width = kControlRowWidth);

struct SwitcherParts {
    scene::Object& object;
    ButtonParts decrease;
    ButtonParts increase;
    ui::Text& value;
};

// Arrows on either side of a value; what the arrows do is the screen's.
SwitcherParts arrowSwitcher(scene::Object& parent, std::string_view name, std::string_view value,
                            float width = kControlRowWidth);

} // namespace scenes::kit
