/*
 * Declares the builder of a drop-down and the struct of references it returns, through which a
 * caller reaches the root object, the header button and the option buttons.
 */
#pragma once

#include "scenes/kit/Buttons.h"
#include "scenes/kit/DropDown.h"

#include <span>

// A drop-down picker made of kit buttons.
namespace scenes::kit {

inline constexpr float kDropDownWidth = 280;

struct DropDownParts {
    scene::Object& object;
    DropDown& dropDown;
    ButtonParts header;
    std::vector<ButtonParts> options;
};

DropDownParts dropDown(scene::Object& parent, std::string_view name, std::span<const std::string_view> options,
                       int chosen = 0, float width = kDropDownWidth);

} // namespace scenes::kit
