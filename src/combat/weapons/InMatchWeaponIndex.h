#pragma once

#include <string_view>

// The names of the in-match weapon numbers, as the match record and the statistics know them; "" outside 1..23.
namespace combat {

std::string_view weaponNameOfNumber(int number);

} // namespace combat
