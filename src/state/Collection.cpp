/*
 * Carries the player's owned weapons, cases, stickers and selected skins between the blackboard's
 * text fields, the stored settings and the live stores. Weapons and cases are a list of records
 * plus one scrambled count per tier, kept in separate arrays that share one tier order. Loading
 * fills both parts first and then filters the records by the counts. Saving refreshes both from
 * the live store once the collection is built, and otherwise writes back what the blackboard
 * holds. Stickers are scrambled counts indexed by sticker number, so their list is padded to the
 * catalogue's size before use.
 */
#include "state/GlobalVars.h"

#include "platform/core/Strings.h"
#include "platform/storage/StoredSettings.h"
#include "state/StoredForms.h"

namespace state {
namespace {

// Keeps its question mark because weapon records are split at parentheses. Case records are split
// at the question mark itself, so the key below has none.
constexpr std::string_view kNameKey = "?wpnNm=";
constexpr std::string_view kCaseTypeKey = "CaseType=";

// Index 0 is common and 3 is special. The case counts, both key arrays and the tier functions
// follow this order, so a change in one must be made in all. The pointers lead into the global
// blackboard, so writing through them changes its fields directly.
std::array<std::string*, kOwnedTierCount> weaponCounts() {
    return {&GlobalVars.commonWeaponsNum, &GlobalVars.rareWeaponsNum, &GlobalVars.epicWeaponsNum,
            &GlobalVars.specialWeaponsNum};
}

std::array<std::string*, kOwnedTierCount> caseCounts() {
    return {&GlobalVars.commonCasesNum, &GlobalVars.rareCasesNum, &GlobalVars.epicCasesNum,
            &GlobalVars.specialCasesNum};
}

constexpr std::array<std::string_view, kOwnedTierCount> kWeaponCountKeys{
    "commonWeaponsNumKrip", "rareWeaponsNumKrip", "epicWeaponsNumKrip", "specialWeaponsNumKrip"};
constexpr std::array<std::string_view, kOwnedTierCount> kCaseCountKeys{"commonCasesNumKrip", "rareCasesNumKrip",
                                                                       "epicCasesNumKrip", "specialCasesNumKrip"};

void scrambleCounts(const std::array<std::string*, kOwnedTierCount>& fields, const TierCounts& counts) {
    for (std::size_t tier = 0; tier < fields.size(); ++tier)
        *fields[tier] = scrambledCount<Kriptirane>(counts[tier]);
}

// Writes the count fields as they stand, already scrambled, so the caller must have brought them
// up to date with the records.
void storeList(std::string_view listKey, const std::vector<std::string>& records,
               const std::array<std::string*, kOwnedTierCount>& fields,
               const std::array<std::string_view, kOwnedTierCount>& keys) {
    storage::StoredSettings& settings = storage::settings();
    settings.setText(listKey, joinRecords(records));
    for (std::size_t tier = 0; tier < fields.size(); ++tier)
        settings.setText(keys[tier], *fields[tier]);
}

void readList(std::string_view listKey, std::vector<std::string>& records,
              const std::array<std::string*, kOwnedTierCount>& fields,
              const std::array<std::string_view, kOwnedTierCount>& keys) {
    const storage::StoredSettings& settings = storage::settings();
    records = splitRecords(settings.getText(listKey));
    for (std::size_t tier = 0; tier < fields.size(); ++tier) {
        // A count without a stored key keeps the value its field already has, and the filter that
        // runs after loading then uses that value. The record list is replaced either way.
        if (settings.has(keys[tier])) *fields[tier] = settings.getText(keys[tier]);
    }
}

// Keeps, per tier, the first entries that the stored count allows. `tierOf` gives the tier's index 0 to 3, or none
// for an entry that is dropped; an unreadable count lets all entries of its tier stay.
template <class TierOf>
void keepAllowed(std::vector<std::string>& records, const std::array<std::string*, kOwnedTierCount>& fields,
                 TierOf tierOf) {
    std::array<std::optional<int>, kOwnedTierCount> allowed;
    for (std::size_t tier = 0; tier < fields.size(); ++tier)
        allowed[tier] = readScrambledCount<Kriptirane>(*fields[tier]);
    TierCounts seen{};
    // Counts each record before comparing. With 2 allowed, the third record of a tier makes seen 3
    // and is erased, while an allowed count of 0 erases the whole tier. The lambda captures its
    // counters by reference, so they survive if the algorithm copies it.
    std::erase_if(records, [&](const std::string& record) {
        const std::optional<std::size_t> tier = tierOf(record);
        if (!tier) return true;
        seen[*tier] = saturatingAdd(seen[*tier], 1);
        return allowed[*tier] && seen[*tier] > *allowed[*tier];
    });
}

// Base weapons have no count and yield none, so the filter drops them. The other tiers shift down
// by one: the tier with value 1 uses index 0.
std::optional<std::size_t> ownedTierIndex(WeaponTier tier) {
    if (tier == WeaponTier::Base) return std::nullopt;
    return static_cast<std::size_t>(tier) - 1;
}

std::optional<std::size_t> tierOfWeaponRecord(const std::string& record) {
    const std::vector<std::string_view> parts = splitDroppingEmpty(record, "()");
    if (parts.empty() || !core::contains(parts.front(), kNameKey)) return std::nullopt;
    // The substr cannot throw, because a piece that contains the key is at least as long as the
    // key. It does expect the key at the very start of the piece.
    return ownedTierIndex(tierOfName(KriptiraneShort::dekriptirai(parts.front().substr(kNameKey.size()))));
}

std::optional<std::size_t> tierOfCaseRecord(const std::string& record) {
    const std::vector<std::string_view> parts = splitDroppingEmpty(record, "?");
    if (parts.empty() || !core::contains(parts.front(), kCaseTypeKey)) return std::nullopt;
    const std::optional<CaseTier> tier =
        core::parseEnum<CaseTier>(KriptiraneShort::dekriptirai(parts.front().substr(kCaseTypeKey.size())));
    // Rented cases and unknown tier names are dropped on loading. The remaining values serve as
    // indexes without the shift that weapon tiers need.
    if (!tier || *tier == CaseTier::Rented) return std::nullopt;
    return static_cast<std::size_t>(*tier);
}

// Without an underscore, find returns npos and the whole text is the piece.
std::string firstPiece(std::string_view text) { return std::string{text.substr(0, text.find('_'))}; }

} // namespace

void Blackboard::writeOwnedWeapons(const StoredRecords& owned) {
    allWeaponsOwnedURL = owned.records;
    scrambleCounts(weaponCounts(), owned.counts);
}

std::string Blackboard::getAllWeaponsOwned() {
    // Until the catalogue has rebuilt the store, what was loaded is what the player owns.
    if (isCollectionBuilt && ownedWeaponsStore) writeOwnedWeapons(ownedWeaponsStore->storedWeapons());
    return joinRecords(allWeaponsOwnedURL);
}

void Blackboard::SaveOwnedWeapons() {
    // Called for its side effect: it refreshes the record list and the four counts that the next
    // line stores. The returned text is not needed.
    getAllWeaponsOwned();
    storeList("allWeaponsOwned", allWeaponsOwnedURL, weaponCounts(), kWeaponCountKeys);
}

void Blackboard::SaveOwnedCases() {
    // Until the collection is built, the loaded list and counts are written back unchanged, so an
    // early save does not replace them with the store's contents.
    if (isCollectionBuilt && ownedCasesStore) {
        StoredRecords cases = ownedCasesStore->storedCases();
        allCasesWithWeaponsOwnedURL = std::move(cases.records);
        scrambleCounts(caseCounts(), cases.counts);
    }
    storeList("allCasesWithWeaponsOwnedURL", allCasesWithWeaponsOwnedURL, caseCounts(), kCaseCountKeys);
}

void Blackboard::LoadOwnedWeapons() {
    readList("allWeaponsOwned", allWeaponsOwnedURL, weaponCounts(), kWeaponCountKeys);
    validateLoadedOwnedWeapons();
}

void Blackboard::LoadOwnedWeapons_FromCloud(std::string_view allWeaponsOwnedStr, std::string commonWeaponsNumStr,
                                            std::string rareWeaponsNumStr, std::string epicWeaponsNumStr,
                                            std::string specialWeaponsNumStr) {
    // The records and all four counts must be in place before the validation, which reads the
    // counts to decide which records stay. The counts arrive in scrambled form and are kept so.
    allWeaponsOwnedURL = splitRecords(allWeaponsOwnedStr);
    commonWeaponsNum = std::move(commonWeaponsNumStr);
    rareWeaponsNum = std::move(rareWeaponsNumStr);
    epicWeaponsNum = std::move(epicWeaponsNumStr);
    specialWeaponsNum = std::move(specialWeaponsNumStr);
    validateLoadedOwnedWeapons();
}

void Blackboard::validateLoadedOwnedWeapons() {
    keepAllowed(allWeaponsOwnedURL, weaponCounts(), tierOfWeaponRecord);
    // The list is filtered first, so that the store is told to load only after the surplus records
    // are gone.
    if (isCollectionBuilt && ownedWeaponsStore) ownedWeaponsStore->loadAllWeaponsOwned();
}

void Blackboard::LoadCasesWithWeapons() {
    readList("allCasesWithWeaponsOwnedURL", allCasesWithWeaponsOwnedURL, caseCounts(), kCaseCountKeys);
    validateLoadedCases();
}

void Blackboard::validateLoadedCases() { keepAllowed(allCasesWithWeaponsOwnedURL, caseCounts(), tierOfCaseRecord); }

void Blackboard::LoadCasesWithWeapons_FromCloud(std::string_view commonCasesNumStr, std::string_view rareCasesNumStr,
                                                std::string_view epicCasesNumStr,
                                                std::string_view specialCasesNumStr) {
    // Only counts are passed in, so the records come from the local settings. The counts go
    // straight to the validation and do not change the blackboard's count fields.
    allCasesWithWeaponsOwnedURL = splitRecords(storage::settings().getText("allCasesWithWeaponsOwnedURL"));
    validateLoadedCases_FromCloud(commonCasesNumStr, rareCasesNumStr, epicCasesNumStr, specialCasesNumStr);
}

void Blackboard::validateLoadedCases_FromCloud(std::string_view commonCasesNumStr, std::string_view rareCasesNumStr,
                                               std::string_view epicCasesNumStr,
                                               std::string_view specialCasesNumStr) {
    if (!ownedCasesStore) {
        core::logWarning("CasesWithWeaponsController is null");
        return;
    }
    // Cleared only after the null check, so that the new cases replace the old ones instead of
    // adding to them.
    ownedCasesStore->clearCases();
    const std::array counts{commonCasesNumStr, rareCasesNumStr, epicCasesNumStr, specialCasesNumStr};
    for (std::size_t tier = 0; tier < counts.size(); ++tier) {
        const std::optional<int> count = readScrambledCount<Kriptirane>(counts[tier]);
        // An unreadable or zero count creates nothing for its tier. The sign is ignored: -3 is
        // passed on as 3.
        if (count && *count != 0)
            ownedCasesStore->generateNewCaseWithWeapons_FromCloud(static_cast<CaseTier>(tier),
                                                                  static_cast<int>(std::llabs(*count)));
    }
}

// Only ever lengthens the list: with 5 entries and 8 catalogued stickers it appends 3 default
// counters. Without a catalogue, or with a longer list, nothing changes.
void Blackboard::padStickers() {
    const int catalogued = stickerCatalogue ? stickerCatalogue->stickerCount() : 0;
    while (static_cast<int>(stickersOwnedList.size()) < catalogued)
        stickersOwnedList.emplace_back(ScrambledCounterDefault);
}

bool Blackboard::checkIsThereSticker(int stickerNum) {
    padStickers();
    if (stickerNum < 0 || stickerNum >= static_cast<int>(stickersOwnedList.size())) return false;
    const std::optional<int> count =
        readScrambledCount<Kriptirane>(stickersOwnedList[static_cast<std::size_t>(stickerNum)]);
    // An unreadable counter is treated as a sticker the player does not have.
    return count && *count > 0;
}

void Blackboard::removeSticker(int stickerToRemove) {
    padStickers();
    if (stickerToRemove < 0 || stickerToRemove >= static_cast<int>(stickersOwnedList.size())) return;
    std::string& entry = stickersOwnedList[static_cast<std::size_t>(stickerToRemove)];
    const std::optional<int> count = readScrambledCount<Kriptirane>(entry);
    if (!count) return;
    // The floor keeps a count of 0 at 0 instead of going to -1. Even then the change is flagged
    // and the game saved.
    entry = scrambledCount<Kriptirane>(std::max(*count - 1, 0));
    isThereChangeSinceLastCloudSave = true;
    SaveGameData();
}

void Blackboard::addStickers(const std::vector<int>& stickersToAdd) {
    padStickers();
    // A number that occurs twice adds two to its counter. The save comes once, after the loop, and
    // also happens for an empty list.
    for (const int sticker : stickersToAdd) {
        if (sticker < 0 || sticker >= static_cast<int>(stickersOwnedList.size())) return;
        std::string& entry = stickersOwnedList[static_cast<std::size_t>(sticker)];
        const std::optional<int> count = readScrambledCount<Kriptirane>(entry);
        if (!count) return;
        entry = scrambledCount<Kriptirane>(saturatingAdd(*count, 1));
    }
    isThereChangeSinceLastCloudSave = true;
    SaveGameData();
}

std::string Blackboard::getAllStickersOwned() {
    padStickers();
    return joinRecords(stickersOwnedList);
}

void Blackboard::skinSelectedSetDefaultData() {
    skinsSelectedArr.clear();
    // Takes the names from freshly made defaults, not from the live list. The temporary lives
    // until the loop ends because the range refers to its direct member. Glock becomes
    // "Glock_Basic_1".
    for (const std::string& weapon : BlackboardFields{}.weaponsInTheGameList)
        skinsSelectedArr.push_back(weapon + "_Basic_1");
}

void Blackboard::checkIfSomeSkinsNeedToBeAdded() {
    // Compares only sizes, so it relies on a list without several skins for one weapon, the state
    // that checkIfSomeSkinsAreDuplicated establishes.
    if (weaponsInTheGameList.size() <= skinsSelectedArr.size()) return;
    for (const std::string& weapon : weaponsInTheGameList) {
        const bool selected = std::ranges::any_of(
            skinsSelectedArr, [&](const std::string& skin) { return core::contains(skin, weapon); });
        if (!selected) skinsSelectedArr.push_back(weapon + "_Basic_1");
    }
}

void Blackboard::checkIfSomeSkinsAreDuplicated() {
    for (const std::string& weapon : weaponsInTheGameList) {
        bool seen = false;
        std::erase_if(skinsSelectedArr, [&](const std::string& skin) {
            if (!core::contains(skin, weapon)) return false;
            // The exchange returns the old flag: false for the weapon's first skin, which stays,
            // and true for later ones, which are erased. Skins that match no weapon in the list
            // are left alone.
            return std::exchange(seen, true);
        });
    }
}

void Blackboard::saveSkinSelectedData(std::string_view skinUniqueName) {
    const std::string weapon = firstPiece(skinUniqueName);
    // Compares the whole piece before the first underscore, so "Glock_Basic_1" is replaced by
    // another skin that starts with "Glock_". If the weapon has no entry, none is added, but the
    // game is still saved.
    const auto found = std::ranges::find_if(skinsSelectedArr,
                                            [&](const std::string& skin) { return firstPiece(skin) == weapon; });
    if (found != skinsSelectedArr.end()) *found = skinUniqueName;
    SaveGameData();
}

} // namespace state
