/*
 * Keeps booleans, vectors, colours and arrays in settings that are read and written here as
 * integers and text. Number arrays become the Base64 of a type byte followed by the raw floats;
 * vectors and colours are float arrays of two and four. Text arrays put a Base64 header of type
 * byte and entry lengths before a bar, then all entries joined. Readers check type and size, log
 * what does not fit and fall back to an empty or default value.
 */
#include "platform/storage/PackedSettingsStore.h"

#include "platform/storage/Base64.h"

#include <array>
#include <bit>
#include <cstring>

namespace storage {
namespace {

static_assert(std::endian::native == std::endian::little, "floats are stored as they lie in memory");

struct ArrayType {
    // Leads every packed block, so that an array read as the wrong type is noticed even when its
    // size would fit.
    char byte;
    std::string_view name;
};

constexpr ArrayType kFloatArray{0, "Float"};
constexpr ArrayType kTextArray{3, "string"};
constexpr ArrayType kVector3Array{5, "Vector3"};
// Each length is stored in a single byte of the header.
constexpr std::size_t kLongestEntry = 255;

// The Base64 text of the shortest header, the type byte alone, is four characters long.
constexpr std::size_t kShortestHeader = 4;

void reportCorrupt(std::string_view key) { core::logError("Corrupt preference file for {}", key); }

// The bytes after the type byte, if they make whole elements of the right type.
std::optional<std::string> unpack(std::string_view key, std::string_view base64, ArrayType type,
                                  std::size_t elementSize) {
    const std::optional<std::string> block = fromBase64(base64);
    // For floats, 9 bytes are the type and two elements, while 10 are corrupt. The type byte alone
    // is a valid empty array.
    if (!block || block->empty() || (block->size() - 1) % elementSize != 0) {
        reportCorrupt(key);
        return std::nullopt;
    }
    if (block->front() != type.byte) {
        core::logError("{} is not a {} array", key, type.name);
        return std::nullopt;
    }
    return block->substr(1);
}

template <class Element>
std::vector<Element> readArray(const StoredSettings& settings, std::string_view key, ArrayType type) {
    if (!settings.has(key)) return {};
    // A missing key, a corrupt value and an empty array all give an empty vector; only the corrupt
    // one is logged.
    const std::string bytes = unpack(key, settings.getText(key), type, sizeof(Element)).value_or("");
    std::vector<Element> elements(bytes.size() / sizeof(Element));
    // Copied bytewise, because a string's buffer need not be aligned for Element. An empty vector
    // may have no buffer at all, so it is skipped.
    if (!bytes.empty()) std::memcpy(static_cast<void*>(elements.data()), bytes.data(), bytes.size());
    return elements;
}

template <class Element>
std::string packArray(ArrayType type, std::span<const Element> elements) {
    // Elements are written as they lie in memory, so they must be bare floats without padding.
    static_assert(sizeof(Element) == sizeof(float) || sizeof(Element) == 3 * sizeof(float));
    return toBase64(
        std::string{type.byte}.append(reinterpret_cast<const char*>(elements.data()), elements.size_bytes()));
}

// Cuts off a start of exactly that many UTF-16 units, if the text has one.
std::optional<std::string_view> takeUnits(std::string_view& text, std::size_t wanted) {
    const std::string_view whole = text;
    std::size_t units = 0;
    // A character outside the basic plane counts as two units. If only one is wanted, the count
    // jumps to 2 and the text is refused instead of being cut inside the character.
    while (units < wanted && !text.empty())
        units += core::utf16Length(core::takeCharacter(text));
    if (units != wanted) return std::nullopt;
    return whole.substr(0, whole.size() - text.size());
}

} // namespace

bool PackedSettingsStore::getBool(std::string_view key, bool fallback) const {
    // A stored number other than 1 reads as false, whatever the fallback.
    return settings_.getInt(key, fallback ? 1 : 0) == 1;
}

core::Vec2 PackedSettingsStore::getVector2(std::string_view key, core::Vec2 fallback) const {
    if (!settings_.has(key)) return fallback;
    const std::vector<float> floats = getFloatArray(key);
    // A place that cannot be read is the caller's default, not the corner of the screen.
    return floats.size() < 2 ? fallback : core::Vec2{floats[0], floats[1]};
}

core::Color PackedSettingsStore::getColor(std::string_view key, core::Color fallback) const {
    if (!settings_.has(key)) return fallback;
    const std::vector<float> floats = getFloatArray(key);
    // Unlike getVector2(), a stored colour that cannot be read gives the clear colour; the
    // fallback serves only a missing key.
    return floats.size() < 4 ? core::kClear : core::Color{floats[0], floats[1], floats[2], floats[3]};
}

std::vector<float> PackedSettingsStore::getFloatArray(std::string_view key) const {
    return readArray<float>(settings_, key, kFloatArray);
}

std::vector<core::Vec3> PackedSettingsStore::getVector3Array(std::string_view key) const {
    return readArray<core::Vec3>(settings_, key, kVector3Array);
}

std::vector<std::string> PackedSettingsStore::getTextArray(std::string_view key) const {
    if (!settings_.has(key)) return {};
    const std::string stored = settings_.getText(key);
    // The first bar ends the header, as Base64 has no such digit. Later bars belong to the
    // entries.
    const std::size_t bar = stored.find('|');
    if (bar == std::string::npos || bar < kShortestHeader) {
        reportCorrupt(key);
        return {};
    }

    std::string_view rest = std::string_view{stored}.substr(bar + 1);
    std::vector<std::string> entries;
    // Unsigned, since a length such as 200 would turn negative in a signed char.
    for (const unsigned char length : unpack(key, stored.substr(0, bar), kTextArray, 1).value_or("")) {
        const std::optional<std::string_view> entry = takeUnits(rest, length);
        // One entry that does not fit makes all later boundaries doubtful, so the entries already
        // read are dropped too.
        if (!entry) {
            reportCorrupt(key);
            return {};
        }
        entries.emplace_back(*entry);
    }
    return entries;
}

void PackedSettingsStore::setBool(std::string_view key, bool value) { settings_.setInt(key, value ? 1 : 0); }

void PackedSettingsStore::setVector2(std::string_view key, core::Vec2 value) {
    setFloatArray(key, std::array{value.x, value.y});
}

void PackedSettingsStore::setColor(std::string_view key, core::Color value) {
    setFloatArray(key, std::array{value.r, value.g, value.b, value.a});
}

void PackedSettingsStore::setFloatArray(std::string_view key, std::span<const float> values) {
    settings_.setText(key, packArray(kFloatArray, values));
}

void PackedSettingsStore::setVector3Array(std::string_view key, std::span<const core::Vec3> values) {
    settings_.setText(key, packArray(kVector3Array, values));
}

bool PackedSettingsStore::setTextArray(std::string_view key, std::span<const std::string> values) {
    std::string header{kTextArray.byte};
    std::string entries;
    for (const std::string& value : values) {
        // Counted in UTF-16 units, as takeUnits() does when reading; a count of bytes would
        // misplace the boundaries of non-ASCII text.
        const std::size_t length = core::utf16Length(value);
        if (length > kLongestEntry) {
            core::logError("Strings cannot be longer than 255 characters when setting {}", key);
            // Nothing has been written yet, so the earlier value stays.
            return false;
        }
        header += static_cast<char>(length);
        entries += value;
    }
    // "ab" and "c" give the header bytes 3, 2, 1 and are stored as "AwIB|abc"; an empty list is
    // stored as "Aw==|".
    settings_.setText(key, toBase64(header) + '|' + entries);
    return true;
}

} // namespace storage
