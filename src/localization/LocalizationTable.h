#pragma once

#include "localization/LocallizationObjectInDictionary.h"
#include "platform/core/Strings.h"

#include <string>
#include <string_view>
#include <vector>

namespace localization {

// One entry as the table's files give it: the key, the UI text in English as the scenes and the code write it.
struct LocalizationEntry {
    std::string key;
    LocalizationDataLanguagesObject texts;
};

// Entries by key. Keys compare byte for byte: case, line feeds and final spaces all count, so "PLAY" and "Play", or
// "Game Mode: " and "Game Mode:", are different keys.
class LocalizationTable {
public:
    // Adds the entries in their order. One whose key is in the table already is left out, silently, so adding the same
    // entries again changes nothing.
    void add(std::vector<LocalizationEntry> entries);

    // The text of `key` in `language`; `key` itself where there is no entry for it or the entry has no text, or an
    // empty one, in that language. A language outside the enumeration reads `English`. The result views either this
    // table or `key`. One probe, and nothing is allocated.
    std::string_view lookUp(std::string_view key, LanguagesAvailable language) const;

    // Null when there is no entry for the key.
    const LocallizationObjectInDictionary* find(std::string_view key) const;

    std::size_t size() const { return entries_.size(); }

    const core::StringMap<LocallizationObjectInDictionary>& entries() const { return entries_; }

private:
    core::StringMap<LocallizationObjectInDictionary> entries_;
};

} // namespace localization
