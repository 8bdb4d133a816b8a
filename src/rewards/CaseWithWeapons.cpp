/*
 * Draws the weapons of a reward case by weighted chance and turns the case into a text record and
 * back. Generation walks the requested groups, picks each weapon from the catalogue's pool of its
 * tier, adds a combination, writes the weapon's own record and finally joins these records behind
 * the case's tier. Loading splits such a record and refills the weapons, taking the tier from the
 * weapon's name and the model from the catalogue. Both append to `containingWeapons` without
 * clearing it, so they expect a fresh case, and both read the catalogue, so it has to be filled
 * first.
 */
#include "rewards/CaseWithWeapons.h"

#include "platform/core/NumberText.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "state/Scrambler.h"
#include "state/StoredForms.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/WeaponURL.h"

namespace rewards {
namespace {

using state::KriptiraneShort;
using weapons::AllWeaponsVisualData;
using weapons::WeaponTier;

constexpr std::string_view kCaseTypeKey = "CaseType=";

// A draw over weights, saturating: r below the total, the first entry whose running sum passes r; the first entry
// where every weight is 0.
template <class Entries, class WeightOf>
std::size_t drawByWeight(const Entries& entries, WeightOf weightOf) {
    // Weights 5, 0, 3 total 8: a draw of 0 to 4 gives index 0 and 5 to 7 gives index 2, since the
    // running sum must exceed the draw and a zero weight does not raise it. Negative weights count
    // as 0. The sum is a `long long` so that large weights do not overflow before the cap.
    long long total = 0;
    for (const auto& entry : entries)
        total += std::max(weightOf(entry), 0);
    const int limit = static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
    const long long drawn = limit > 0 ? core::random().range(0, limit) : 0;
    long long running = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        running += std::max(weightOf(entries[index]), 0);
        if (running > drawn) return index;
    }
    // Also reached for an empty list, so callers rule that out before they index with the result.
    return 0;
}

// Needs the model, submodel and tier already set on the weapon. A model whose combinations all
// have weight 0 is passed over, because the draw would otherwise hand out its first entry.
void drawCombination(WeaponGenerated& weapon) {
    AllWeaponsVisualData* catalogue = AllWeaponsVisualData::Instance();
    if (!catalogue) return;
    for (const weapons::WeaponAttachablesForModel& model : catalogue->weaponsAttachablesDataList) {
        if (model.modelOfWeapon != weapon.modelOfWeapon || model.subModelOfWeapon != weapon.subModelOfWeapon) continue;
        const auto& combinations = model.weaponsAttachablesCombinationList;
        if (combinations.empty() ||
            std::ranges::none_of(combinations, [](const auto& c) { return c.chanceFactorToWin > 0; }))
            continue;
        const auto& drawn = combinations[drawByWeight(combinations, [](const auto& c) { return c.chanceFactorToWin; })];
        weapon.attachablesOfWeaponUniqueName = drawn.uniqueNameOfAttachableCombination;
        // The + 1 lets `bpMultiplier_to` itself be drawn. The draw is in tenths: 4 for an Epic
        // weapon adds 3 * 4 / 10 = 1.2, and the cast before the division keeps the fraction.
        const int tenths = core::random().range(drawn.bpMultiplier_from, drawn.bpMultiplier_to + 1);
        weapon.addBP_Multiplier += static_cast<float>(tierFactor(weapon.tierOfWeapon) * tenths) / 10;
    }
}

// Tier and weight are left out because loading gets the tier from the name and the weight from the
// catalogue.
std::string recordOf(const WeaponGenerated& weapon) {
    std::string text = weapons::namePart(weapon.uniqueName);
    if (!weapon.attachablesOfWeaponUniqueName.empty())
        text += "()att=" + KriptiraneShort::kriptirai(weapon.attachablesOfWeaponUniqueName);
    return text + weapons::stickerParts(weapon.stickersOnWeapon);
}

// The caller must have checked that the key is in the part: a failed `find` returns `npos`, and
// adding the key's length wraps round to a meaningless offset.
std::string valueAfter(std::string_view part, std::string_view key) {
    return KriptiraneShort::dekriptirai(part.substr(part.find(key) + key.size()));
}

} // namespace

void CaseWithWeapons::generateCaseWithWeapons(CaseTier tier,
                                              const std::vector<WeaponDataForGeneration>& dataToGenerateWeapons) {
    tierOfCase = tier;
    for (const WeaponDataForGeneration& group : dataToGenerateWeapons) {
        const std::vector<const weapons::WeaponVisualData*>& pool =
            AllWeaponsVisualData::generatedList(group.tierOfWeapon);
        // A tier without weapons only shortens the case; the other groups are still drawn.
        if (pool.empty()) {
            core::logError("The catalogue has no {} weapons for a case", core::nameOf(group.tierOfWeapon));
            continue;
        }
        for (int count = 0; count < group.numbersToGenerate; ++count) {
            // Each draw is made from the full pool, so one case can hold the same weapon more than
            // once.
            const weapons::WeaponVisualData& entry =
                *pool[drawByWeight(pool, [](const auto* e) { return e->chanceFactorToWinWeapon; })];
            WeaponGenerated& weapon = containingWeapons.emplace_back();
            weapon.tierOfWeapon = group.tierOfWeapon;
            weapon.uniqueName = entry.uniqueName;
            weapon.categoryOfWeapon = entry.categoryOfWeapon;
            weapon.modelOfWeapon = entry.modelOfTheWeapon;
            weapon.subModelOfWeapon = entry.subModelOfTheWeapon;
            weapon.dropFactorChance = entry.chanceFactorToWinWeapon;
            // Has to follow the model and tier, which it reads, and precede the record, which
            // includes the combination it picks.
            drawCombination(weapon);
            weapon.weaponURL = recordOf(weapon);
        }
    }
    caseURL = "?" + std::string{kCaseTypeKey} + KriptiraneShort::kriptirai(core::nameOf(tier));
    for (const WeaponGenerated& weapon : containingWeapons)
        caseURL += weapon.weaponURL;
}

void CaseWithWeapons::loadCaseWithWeapons(std::string_view caseDataStr) {
    const std::vector<std::string_view> pieces = state::splitDroppingEmpty(caseDataStr, "?");
    // Empty pieces are dropped, so the leading "?" does not shift the tier from piece 0. A record
    // without the key keeps the current tier, while a tier name that does not parse gives Common.
    if (!pieces.empty() && core::contains(pieces.front(), kCaseTypeKey))
        tierOfCase = core::parseEnum<CaseTier>(valueAfter(pieces.front(), kCaseTypeKey)).value_or(CaseTier::Common);

    for (std::size_t piece = 1; piece < pieces.size(); ++piece) {
        const std::vector<std::string_view> parts = state::splitDroppingEmpty(pieces[piece], weapons::kPartSeparator);
        if (parts.empty() || !core::contains(parts.front(), "wpnNm=")) continue;
        WeaponGenerated weapon;
        weapon.uniqueName = valueAfter(parts.front(), "wpnNm=");
        weapon.tierOfWeapon = state::tierOfName(weapon.uniqueName);
        // Held back until the catalogue has been read, so that a weight in the record wins over
        // the catalogue's.
        std::optional<int> weight;
        for (std::size_t index = 1; index < parts.size(); ++index) {
            const std::string_view part = parts[index];
            if (core::contains(part, "att=")) {
                weapon.attachablesOfWeaponUniqueName = valueAfter(part, "att=");
            } else if (core::contains(part, "stick=")) {
                // Kept in a named string because `numbers` holds views into it. A value of "2.7"
                // becomes the pair (2, 7); if either number is missing or does not parse, the
                // sticker is dropped.
                const std::string value = valueAfter(part, "stick=");
                const std::vector<std::string_view> numbers = state::splitDroppingEmpty(value, ".");
                const auto place = numbers.size() >= 2 ? core::parseInt(numbers[0]) : std::nullopt;
                const auto sticker = numbers.size() >= 2 ? core::parseInt(numbers[1]) : std::nullopt;
                if (place && sticker)
                    weapon.stickersOnWeapon.emplace_back(static_cast<float>(*place), static_cast<float>(*sticker));
            } else if (core::contains(part, "bp=")) {
                weapon.addBP_Multiplier = core::parseFloat(valueAfter(part, "bp=")).value_or(weapon.addBP_Multiplier);
            } else if (core::contains(part, "lvlPl=")) {
                weapon.playerLvlWhenWeaponWon =
                    core::parseInt(valueAfter(part, "lvlPl=")).value_or(weapon.playerLvlWhenWeaponWon);
            } else if (core::contains(part, "chdr=")) {
                weight = core::parseInt(valueAfter(part, "chdr="));
            }
        }
        // A Base weapon, or one the catalogue does not know, keeps the default category and models
        // but still joins the case.
        if (weapon.tierOfWeapon != WeaponTier::Base) {
            if (const weapons::WeaponVisualData* entry = AllWeaponsVisualData::find(weapon.uniqueName)) {
                weapon.categoryOfWeapon = entry->categoryOfWeapon;
                weapon.modelOfWeapon = entry->modelOfTheWeapon;
                weapon.subModelOfWeapon = entry->subModelOfTheWeapon;
                weapon.dropFactorChance = entry->chanceFactorToWinWeapon;
            }
        }
        if (weight) weapon.dropFactorChance = *weight;
        // The split took the "?" away; it is put back so that the record stays separable when
        // joined to others.
        weapon.weaponURL = "?" + std::string{pieces[piece]};
        containingWeapons.push_back(std::move(weapon));
    }
    // Parts skipped above stay in this text, so the next save writes them back unchanged.
    caseURL = caseDataStr;
}

// Each list adds up to 15 weapons, for example 1 + 2 + 3 + 9 for Special. A value outside the enum
// gives no groups.
std::vector<WeaponDataForGeneration> compositionOf(CaseTier tier) {
    using enum WeaponTier;
    switch (tier) {
    case CaseTier::Common: return {{Common, 12}, {Rare, 2}, {Epic, 1}};
    case CaseTier::Rare: return {{Common, 5}, {Rare, 8}, {Epic, 2}};
    case CaseTier::Epic: return {{Common, 2}, {Rare, 5}, {Epic, 8}};
    case CaseTier::Special: return {{Common, 1}, {Rare, 2}, {Epic, 3}, {Special, 9}};
    case CaseTier::Rented: return {{Common, 5}, {Rare, 5}, {Epic, 5}};
    }
    return {};
}

// Differs from a granted case in two tiers: Special holds six Special weapons, and Rented gets no
// groups and therefore no weapons.
std::vector<WeaponDataForGeneration> cloudCompositionOf(CaseTier tier) {
    switch (tier) {
    case CaseTier::Special: return {{WeaponTier::Special, 6}};
    case CaseTier::Rented: return {};
    default: return compositionOf(tier);
    }
}

// Base and values outside the enum count as 1, which leaves the drawn share unscaled.
int tierFactor(WeaponTier tier) {
    switch (tier) {
    case WeaponTier::Common: return 1;
    case WeaponTier::Rare: return 2;
    case WeaponTier::Epic: return 3;
    case WeaponTier::Special: return 4;
    case WeaponTier::Base: return 1;
    }
    return 1;
}

} // namespace rewards
