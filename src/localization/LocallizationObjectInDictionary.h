#pragma once

#include "localization/LocalizationDataLanguagesObject.h"

namespace localization {

// One stored entry of the localization table: its texts in every slot, null where it has none. It never changes once
// made.
class LocallizationObjectInDictionary {
public:
    explicit LocallizationObjectInDictionary(LocalizationDataLanguagesObject obj) : texts_(std::move(obj)) {}

    // A value outside the enumeration selects `English`.
    const std::optional<std::string>& operator[](LanguagesAvailable language) const { return texts_[language]; }

    const LocalizationDataLanguagesObject& texts() const { return texts_; }

private:
    LocalizationDataLanguagesObject texts_;
};

} // namespace localization
