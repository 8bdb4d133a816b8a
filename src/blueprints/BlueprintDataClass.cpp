/*
 * Loads the blueprint catalogue, merges the player's saved counts into it and writes them back
 * after a change. `full_` owns the records and `toWin_` points into it, so whatever replaces or
 * resizes a full list must be followed by `generateWinArrays`. On creation the catalogue is read
 * first, then the counts, then the to-win lists are built. A save runs the other way, from the
 * records to the player's lists and then to storage.
 */
#include "blueprints/BlueprintDataClass.h"

#include "platform/core/Data.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "state/GlobalVars.h"

#include <charconv>

namespace blueprints {

namespace {

constexpr std::string_view kSeparator = "***";

// Basic to Unique are 0 to 3 and index the four lists; Bonus is 4 and has none. `find` checks for
// that, while `fullList` and `toWinList` rely on their callers.
std::size_t slot(Blueprint_Class tier) { return static_cast<std::size_t>(tier); }

std::vector<std::string>& collectedList(Blueprint_Class tier) {
    auto& vars = state::GlobalVars;
    switch (tier) {
    case Blueprint_Class::Basic: return vars.basicBlueprintsCollected;
    case Blueprint_Class::Rare: return vars.rareBlueprintsCollected;
    case Blueprint_Class::Epic: return vars.epicBlueprintsCollected;
    default: return vars.uniqueBlueprintsCollected;
    }
}

// "name***count" into its two halves; false when the count is not a whole number.
bool splitEntry(std::string_view entry, std::string_view& name, int& count) {
    const std::size_t separator = entry.find(kSeparator);
    if (separator == std::string_view::npos) return false;
    name = entry.substr(0, separator);
    const std::string_view digits = entry.substr(separator + kSeparator.size());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // The whole tail has to be the number: "12" passes, "12a" stops before its end, and "-3" is
    // read but refused as negative. A number too large for an int sets the error.
    return error == std::errc{} && end == digits.data() + digits.size() && count >= 0;
}

} // namespace

std::vector<Blueprint>& BlueprintDataClass::fullList(Blueprint_Class tier) { return full_[slot(tier)]; }
const std::vector<Blueprint>& BlueprintDataClass::fullList(Blueprint_Class tier) const { return full_[slot(tier)]; }
const std::vector<Blueprint*>& BlueprintDataClass::toWinList(Blueprint_Class tier) const { return toWin_[slot(tier)]; }

Blueprint* BlueprintDataClass::find(Blueprint_Class tier, std::string_view uniqueName) {
    if (slot(tier) >= full_.size()) return nullptr;
    for (Blueprint& blueprint : full_[slot(tier)])
        if (blueprint.UniqueNameOfTheBlueprint == uniqueName) return &blueprint;
    return nullptr;
}

Blueprint* BlueprintDataClass::findByName(std::string_view uniqueName) {
    const std::optional<Blueprint_Class> tier = tierOfName(uniqueName);
    return tier ? find(*tier, uniqueName) : nullptr;
}

bool BlueprintDataClass::readCatalogue(std::string_view path) {
    const core::Data data = core::Data::loadAsset(path);
    for (const Blueprint_Class tier : kTiers) {
        std::vector<Blueprint>& list = full_[slot(tier)];
        // This destroys the records that the to-win lists point to, so those must not be read
        // again before `generateWinArrays` has run.
        list.clear();
        for (const core::Data& entry : data[tierWord(tier)].items()) {
            Blueprint& blueprint = list.emplace_back();
            blueprint.UniqueNameOfTheBlueprint = entry["name"].as<std::string>();
            blueprint.TypeOfTheBlueprint = entry["kind"].valueOr(Blueprint_Type::WeaponSkin);
            blueprint.ClassOfTheBlueprint = tier;
            blueprint.NameOfTheObject = entry["object"].as<std::string>();
            blueprint.SubNameOfBlueprint = entry["group"].as<std::string>();
            blueprint.numOfBlueprintsToCollect = entry["need"].as<int>();
            blueprint.blueprintsCollected = entry["collected"].valueOr(0);
        }
    }
    ManipulatedBlueprintsArr.clear();
    for (const core::Data& outcome : data["scripted"].optionalItems()) {
        ManipulatedBlueprints& scripted = ManipulatedBlueprintsArr.emplace_back();
        scripted.OnWhichSpinToShowBlueprint = outcome["spin"].as<int>();
        for (const core::Data& item : outcome["items"].items())
            scripted.manipulatedItemsList.push_back(
                {item["name"].as<std::string>(), item["tier"].as<Blueprint_Class>(), item["multiplier"].as<int>()});
    }
    // Asked only after everything is read, so a false result still leaves the lists filled with
    // what there was.
    if (!data.isSound()) {
        core::logError("The blueprint catalogue {} is unsound; the blueprint screens show what could be read", path);
        return false;
    }
    return true;
}

void BlueprintDataClass::takeCollectedCounts() {
    for (const Blueprint_Class tier : kTiers) {
        // Entries of unknown names are passed over without a warning. Of two entries for one name
        // the higher count wins, whatever their order, and a second call with the same lists
        // changes nothing.
        for (const std::string& entry : collectedList(tier)) {
            std::string_view name;
            int count = 0;
            if (!splitEntry(entry, name, count)) {
                core::logWarning("A collected blueprint without a readable count is left as it is: {}", entry);
                continue;
            }
            // A stored count never lowers the copies that every player starts with.
            if (Blueprint* blueprint = find(tier, name))
                blueprint->blueprintsCollected = std::max(blueprint->blueprintsCollected, count);
        }
    }
}

void BlueprintDataClass::onCreate() {
    readCatalogue(kCataloguePath);
    takeCollectedCounts();
    generateWinArrays();
}

void BlueprintDataClass::generateWinArrays() {
    for (const Blueprint_Class tier : kTiers) {
        std::vector<Blueprint*>& toWin = toWin_[slot(tier)];
        toWin.clear();
        for (Blueprint& blueprint : full_[slot(tier)]) {
            // The flag is only set here, never cleared. A record that needs 5 is complete from the
            // fifth copy on and then stays out of the to-win list.
            if (blueprint.isComplete())
                blueprint.isBlueprintCollected = true;
            else
                toWin.push_back(&blueprint);
        }
    }
    ++rebuildCount_;
}

void BlueprintDataClass::callSaveBlueprints() {
    // The records go into the player's state first; saving before that would store the old counts.
    storeCounts();
    state::GlobalVars.SaveGameData();
}

void BlueprintDataClass::storeCounts() {
    for (const Blueprint_Class tier : kTiers) {
        std::vector<std::string>& stored = collectedList(tier);
        std::vector<std::string> written;
        // Entries of names that this catalogue doesn't know stay, so that no copy is lost to an older catalogue.
        for (const std::string& entry : stored) {
            std::string_view name;
            int count = 0;
            // A readable entry of a known name is dropped, because the record and not the old
            // entry decides what is written below; keeping it could list the name twice.
            if (!splitEntry(entry, name, count) || !find(tier, name)) written.push_back(entry);
        }
        // A money card's count is not written, as its needed number is gold and not copies, and
        // neither is a count of zero.
        for (const Blueprint& blueprint : full_[slot(tier)])
            if (blueprint.TypeOfTheBlueprint != Blueprint_Type::MoneyCard && blueprint.blueprintsCollected > 0)
                written.push_back(blueprint.UniqueNameOfTheBlueprint + std::string{kSeparator} +
                                  std::to_string(blueprint.blueprintsCollected));
        stored = std::move(written);
    }
    core::logInfo("BlueprintsSaved");
    generateWinArrays();
}

} // namespace blueprints
