#include "localization/LocalizationDataDictionary.h"

#include "localization/LocalizationFiles.h"
#include "state/GlobalVars.h"

namespace localization {

LocalizationTable LocalizationDataDictionary::LocalizationDictionary;

std::string_view LocalizationDataDictionary::GetLocalizedText(std::string_view key) {
    return LocalizationDictionary.lookUp(key, state::GlobalVars.languageChoosed);
}

std::string_view LocalizationDataDictionary::GetLocalizedText(std::string_view key, LanguagesAvailable language) {
    return LocalizationDictionary.lookUp(key, language);
}

void LocalizationDataDictionary::onStart() {
    // The files are read once per process: every entry they could give is in the table after the first fill.
    if (LocalizationDictionary.size() > 0) return;
    LocalizationDictionary.add(readLocalizationAssets());
}

} // namespace localization
