#pragma once

#include "platform/core/Color.h"
#include "platform/ui/Text.h"
#include "state/Vocabulary.h"

// What the case, mission and reward screens share of their looks: a case tier's colour, and labels in the chosen
// language, fixed or written by code.
namespace scenes::main_menu {

core::Color caseTierColor(state::CaseTier tier);

ui::Text& localizedText(ui::Text& text);
ui::Text& dynamicText(ui::Text& text);

} // namespace scenes::main_menu
