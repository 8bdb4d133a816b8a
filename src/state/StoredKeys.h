#pragma once

#include "state/GlobalVars.h"

#include <span>
#include <string_view>
#include <variant>

namespace storage {
class PackedSettingsStore;
}

namespace state {

// The version that the save writes. Older versions hold fewer keys.
inline constexpr int kGameDataVersion = 9;
inline constexpr std::string_view kVersionKey = "GameDataVersionNum";

// A value that is more than one field or needs a rule of its own.
struct CustomKey {
    void (*save)(storage::PackedSettingsStore& store); // null: never written
    void (*load)(storage::PackedSettingsStore& store, int version);
};

template <class T>
using FieldOf = T BlackboardFields::*;

// What a stored key holds: a field in its stored form (a bool as 1 or 0, a vector or colour as a float array, a text
// list as a text array, an enumeration by name), or a custom rule.
using StoredField =
    std::variant<FieldOf<int>, FieldOf<float>, FieldOf<bool>, FieldOf<std::string>, FieldOf<core::Vec2>,
                 FieldOf<core::Color>, FieldOf<std::vector<std::string>>, FieldOf<QualitySettingsModes>,
                 FieldOf<AntialiasingSettingsModes>, CustomKey>;

// What the load does where the key is missing: keep the field, or give it the reader's zero or empty value.
enum class Missing { KeepsField, Clears };

// One stored key. The save writes every key in the table's order; the load reads the keys of each data version
// from 1 up, each version's keys in the table's order, where the stored version is at least `since`.
struct StoredKey {
    std::string_view key;
    int since;
    StoredField field;
    Missing missing = Missing::KeepsField;
};

std::span<const StoredKey> storedKeys();

} // namespace state
