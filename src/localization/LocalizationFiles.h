#pragma once

#include "localization/LocalizationTable.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The localization table as text files under assets/localization/, one for each language slot that has texts, named
// after the slot ("German.json"):
//
// - English.json is an object whose members are the table's keys in the order of the fill, each with its English text
//   (the same as the key but for a few entries);
// - every other file is an object from keys to texts in that language, and holds only the keys it translates.
//
// JSON escapes keep line feeds ("\n") and final spaces exact. Comments are allowed.
namespace localization {

inline constexpr std::string_view kLocalizationFolder = "localization";

// The path of a slot's file under assets/.
std::string localizationFilePath(LanguagesAvailable language);

// A file's whole text by its path under assets/, or none.
using LocalizationFileReader = std::function<std::optional<std::string>(std::string_view path)>;

// The entries in the order of English.json. Every fault is logged as an error with the file's name and field, and the
// rest is still used, so the game runs with what can be read: a missing or unreadable file contributes no texts, a
// value that is not a text or is empty stays null, and a key that English.json lacks is left out. Without English.json
// there are no entries, and every lookup gives its key back.
std::vector<LocalizationEntry> readLocalizationFiles(const LocalizationFileReader& read);

// From the game's assets.
std::vector<LocalizationEntry> readLocalizationAssets();

} // namespace localization
