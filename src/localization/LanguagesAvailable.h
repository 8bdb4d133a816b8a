#pragma once

#include "state/Vocabulary.h"

#include <cstddef>

// The seventeen language slots. The player's state stores the chosen one by value name, so the enumeration lives with
// that state; here it is the number of a text field in every entry of the localization table.
namespace localization {

using state::LanguagesAvailable;

inline constexpr std::size_t kLanguageCount = core::kEnumNames<LanguagesAvailable>.size();

} // namespace localization
