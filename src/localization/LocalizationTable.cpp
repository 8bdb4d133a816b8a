/*
 * Stores the localized texts by key and answers look-ups through find, falling back to the
 * caller's key when no usable text exists.
 */
#include "localization/LocalizationTable.h"

namespace localization {

void LocalizationTable::add(std::vector<LocalizationEntry> entries) {
    // try_emplace does nothing when the key is present, so the first entry for a key wins.
    for (LocalizationEntry& entry : entries)
        entries_.try_emplace(std::move(entry.key), std::move(entry.texts));
}

std::string_view LocalizationTable::lookUp(std::string_view key, LanguagesAvailable language) const {
    const LocallizationObjectInDictionary* entry = find(key);
    if (!entry) return key;
    const std::optional<std::string>& text = (*entry)[language];
    return text && !text->empty() ? std::string_view{*text} : key;
}

const LocallizationObjectInDictionary* LocalizationTable::find(std::string_view key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

} // namespace localization
