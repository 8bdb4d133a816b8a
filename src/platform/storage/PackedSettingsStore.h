#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/storage/StoredSettings.h"

#include <span>

namespace storage {

// Keeps booleans, vectors, colours and arrays in the stored settings.
//
// A boolean is the int 1 or 0. An array of floats or 3D vectors is the Base64 text of a type byte and little-endian
// floats; 2D vectors and colours are float arrays. A text array is the Base64 text of its type byte and one length byte
// for each entry (in UTF-16 units), then "|", then the entries.
//
// Reading never fails. A stored array that is not whole (text that is not Base64, bytes that make no whole element, a
// "|" before the fourth character, an entry that runs past the end or ends inside a character) logs "Corrupt preference
// file for KEY"; one of another type logs "KEY is not a ... array". Both read as empty, which makes a vector or colour
// zero.
class PackedSettingsStore {
public:
    explicit PackedSettingsStore(StoredSettings& settings) : settings_(settings) {}

    bool getBool(std::string_view key, bool fallback = false) const;
    core::Vec2 getVector2(std::string_view key, core::Vec2 fallback = {}) const;
    core::Color getColor(std::string_view key, core::Color fallback = core::kClear) const;
    std::vector<float> getFloatArray(std::string_view key) const;
    std::vector<core::Vec3> getVector3Array(std::string_view key) const;
    std::vector<std::string> getTextArray(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setVector2(std::string_view key, core::Vec2 value);
    void setColor(std::string_view key, core::Color value);
    void setFloatArray(std::string_view key, std::span<const float> values);
    void setVector3Array(std::string_view key, std::span<const core::Vec3> values);

    // An entry of more than 255 units is a logged error; the key then keeps its value.
    bool setTextArray(std::string_view key, std::span<const std::string> values);

private:
    StoredSettings& settings_;
};

} // namespace storage
