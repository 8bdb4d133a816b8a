/*
 * Converts between a weapon record and its line of text. Reading splits the line at the separator,
 * takes the name from the first part, hands the others to readPart, and then fills in the model,
 * category and drop chance from the catalogue, which the text does not carry. Writing covers the
 * name and the stickers.
 */
#include "weapons/WeaponURL.h"

#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "state/Scrambler.h"
#include "state/StoredForms.h"
#include "weapons/AllWeaponsVisualData.h"

namespace weapons {
namespace {

using state::KriptiraneShort;

// The part must contain the key, which callers check first. Without it, find gives npos, and npos
// + 4 for "att=" wraps round to 3, cutting the text at a meaningless place.
std::string valueAfter(std::string_view part, std::string_view key) {
    return KriptiraneShort::dekriptirai(part.substr(part.find(key) + key.size()));
}

std::optional<core::Vec2> readSticker(std::string_view value) {
    const std::vector<std::string_view> numbers = state::splitDroppingEmpty(value, ".");
    // "3.12" gives (3, 12). Numbers after the second are ignored.
    if (numbers.size() < 2) return std::nullopt;
    const std::optional<int> place = core::parseInt(numbers[0]);
    const std::optional<int> sticker = core::parseInt(numbers[1]);
    if (!place || !sticker) return std::nullopt;
    return core::Vec2{static_cast<float>(*place), static_cast<float>(*sticker)};
}

// Repeated stickers add up, while a repeated key of another kind overwrites. A number that does
// not parse leaves the field as it was, and a part with no known key is ignored.
void readPart(std::string_view part, WeaponGenerated& weapon) {
    if (core::contains(part, "att=")) {
        weapon.attachablesOfWeaponUniqueName = valueAfter(part, "att=");
    } else if (core::contains(part, "stick=")) {
        if (const auto sticker = readSticker(valueAfter(part, "stick="))) weapon.stickersOnWeapon.push_back(*sticker);
    } else if (core::contains(part, "bp=")) {
        weapon.addBP_Multiplier = core::parseFloat(valueAfter(part, "bp=")).value_or(weapon.addBP_Multiplier);
    } else if (core::contains(part, "lvlPl=")) {
        weapon.playerLvlWhenWeaponWon =
            core::parseInt(valueAfter(part, "lvlPl=")).value_or(weapon.playerLvlWhenWeaponWon);
    } else if (core::contains(part, "selected")) {
        weapon.selected = true;
    } else if (core::contains(part, "killsMade=")) {
        weapon.killsMade = core::parseInt(valueAfter(part, "killsMade=")).value_or(weapon.killsMade);
    }
}

} // namespace

std::optional<ReadWeapon> readWeaponURL(std::string_view text) {
    const std::vector<std::string_view> parts = state::splitDroppingEmpty(text, kPartSeparator);
    if (parts.empty()) return std::nullopt;

    ReadWeapon read;
    WeaponGenerated& weapon = read.weapon;
    const bool hasName = core::contains(parts.front(), kNameKey);
    if (hasName) {
        // The name is cut at a fixed offset of seven characters, so the key has to open the first
        // part.
        weapon.uniqueName = KriptiraneShort::dekriptirai(parts.front().substr(kNameKey.size()));
        weapon.tierOfWeapon = state::tierOfName(weapon.uniqueName);
    }
    // The first part is reserved for the name and is not read as anything else, even when it lacks
    // the key.
    for (std::size_t part = 1; part < parts.size(); ++part)
        readPart(parts[part], weapon);

    if (const WeaponVisualData* entry = hasName ? AllWeaponsVisualData::find(weapon.uniqueName) : nullptr) {
        weapon.categoryOfWeapon = entry->categoryOfWeapon;
        weapon.modelOfWeapon = entry->modelOfTheWeapon;
        weapon.subModelOfWeapon = entry->subModelOfTheWeapon;
        weapon.dropFactorChance = entry->chanceFactorToWinWeapon;
        read.isCatalogued = true;
    }
    return read;
}

std::string namePart(std::string_view uniqueName) {
    return std::string{kNameKey} + KriptiraneShort::kriptirai(uniqueName);
}

std::string stickerParts(const std::vector<core::Vec2>& stickers) {
    std::string parts;
    // Each part brings its own leading separator, so the result can follow namePart directly. The
    // casts keep fractions out: "2.5.15" would read back as place 2, sticker 5.
    for (const core::Vec2& sticker : stickers) {
        parts += fmt::format("()stick={}", KriptiraneShort::kriptirai(fmt::format(
                                               "{}.{}", static_cast<int>(sticker.x), static_cast<int>(sticker.y))));
    }
    return parts;
}

std::string nameOfWeaponURL(std::string_view text) {
    const std::vector<std::string_view> parts = state::splitDroppingEmpty(text, kPartSeparator);
    if (parts.empty() || !core::contains(parts.front(), kNameKey)) return {};
    return KriptiraneShort::dekriptirai(parts.front().substr(kNameKey.size()));
}

} // namespace weapons
