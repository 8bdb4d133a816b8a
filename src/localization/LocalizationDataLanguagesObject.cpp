/*
 * Maps a language value to its text field through a table of member pointers, which both index
 * operators share by way of fieldOf. The table's order must match the enumeration: index 7 is
 * German.
 */
#include "localization/LocalizationDataLanguagesObject.h"

namespace localization {
namespace {

using Field = std::optional<std::string> LocalizationDataLanguagesObject::*;

// In the order of the slots' values.
constexpr std::array<Field, kLanguageCount> kFields{
    &LocalizationDataLanguagesObject::English,   &LocalizationDataLanguagesObject::Russian,
    &LocalizationDataLanguagesObject::Brasil,    &LocalizationDataLanguagesObject::Portugal,
    &LocalizationDataLanguagesObject::Turkish,   &LocalizationDataLanguagesObject::Polish,
    &LocalizationDataLanguagesObject::Bulgarian, &LocalizationDataLanguagesObject::German,
    &LocalizationDataLanguagesObject::France,    &LocalizationDataLanguagesObject::Italian,
    &LocalizationDataLanguagesObject::Spanish,   &LocalizationDataLanguagesObject::Romanian,
    &LocalizationDataLanguagesObject::Chinese,   &LocalizationDataLanguagesObject::Japan,
    &LocalizationDataLanguagesObject::Korean,    &LocalizationDataLanguagesObject::Indian,
    &LocalizationDataLanguagesObject::Thailand};

// The result is a pointer to a member, bound to an object only in the operators, so one lookup
// serves const and mutable access.
Field fieldOf(LanguagesAvailable language) {
    const auto value = static_cast<std::size_t>(language); // A negative value wraps round past the end.
    // With 17 fields, 16 selects Thailand, while 17 and -1 both fall back to English.
    return value < kFields.size() ? kFields[value] : &LocalizationDataLanguagesObject::English;
}

} // namespace

// Gives the field itself, so assigning to the result sets the text; with a value out of range that
// writes the English one.
std::optional<std::string>& LocalizationDataLanguagesObject::operator[](LanguagesAvailable language) {
    return this->*fieldOf(language);
}

const std::optional<std::string>& LocalizationDataLanguagesObject::operator[](LanguagesAvailable language) const {
    return this->*fieldOf(language);
}

} // namespace localization
