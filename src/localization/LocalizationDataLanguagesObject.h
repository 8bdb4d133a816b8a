#pragma once

#include "localization/LanguagesAvailable.h"

#include <array>
#include <optional>
#include <string>

namespace localization {

// The texts of one table entry, one per language slot, named and ordered like the slots. A text that was never set is
// null (nullopt), which is not the same as an empty text. The fill gathers an entry's texts in one of these.
struct LocalizationDataLanguagesObject {
    std::optional<std::string> English;
    std::optional<std::string> Russian;
    std::optional<std::string> Brasil;
    std::optional<std::string> Portugal;
    std::optional<std::string> Turkish;
    std::optional<std::string> Polish;
    std::optional<std::string> Bulgarian;
    std::optional<std::string> German;
    std::optional<std::string> France;
    std::optional<std::string> Italian;
    std::optional<std::string> Spanish;
    std::optional<std::string> Romanian;
    std::optional<std::string> Chinese;
    std::optional<std::string> Japan;
    std::optional<std::string> Korean;
    std::optional<std::string> Indian;
    std::optional<std::string> Thailand;

    // The field of a slot; a value outside the enumeration selects `English`.
    std::optional<std::string>& operator[](LanguagesAvailable language);
    const std::optional<std::string>& operator[](LanguagesAvailable language) const;
};

} // namespace localization
