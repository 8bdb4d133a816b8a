#pragma once

#include "weapons/WeaponData.h"

#include <optional>
#include <string_view>

// The `WeaponURL`: one weapon record as a line of text. Parts are joined by "()": "?wpnNm=" and the catalogue name
// first, then "att=", one "stick=" a sticker ("place.number"), "bp=", "lvlPl=", the bare "selected" and
// "killsMade="; every value passes through KriptiraneShort. A part is known by the first key it contains, in that
// order, and the scrambler's tables keep keys out of values.
namespace weapons {

inline constexpr std::string_view kPartSeparator = "()";
inline constexpr std::string_view kNameKey = "?wpnNm=";

// A record read back, and whether the catalogue knows its name.
struct ReadWeapon {
    WeaponGenerated weapon;
    bool isCatalogued = false;
};

// Empty for a text of no parts. A part that does not read (an unparsable number, a sticker that is not two whole
// numbers) is skipped and the rest is kept. The name is resolved in the catalogue list of the tier its marker names,
// the Base list for none; the last equal entry wins. `weaponURL` is left to the caller.
std::optional<ReadWeapon> readWeaponURL(std::string_view text);

// The name part, "?wpnNm=" and the scrambled name.
std::string namePart(std::string_view uniqueName);

// The "()stick=" parts, one a sticker.
std::string stickerParts(const std::vector<core::Vec2>& stickers);

// The catalogue name of a record, unscrambled; empty without a name part.
std::string nameOfWeaponURL(std::string_view text);

} // namespace weapons
