/*
 * Keeps one catalogue alive across scenes and answers lookups by name, tier and model through
 * static methods. Creation moves the loaded content into the authored lists, then a routine
 * started by `onStart` waits for the first save load, points the flat lists into those authored
 * entries and has the cases and owned weapons rebuilt. The order matters: the flat lists hold
 * plain pointers, so the authored lists must be filled before and stay unchanged after. Name
 * lookups use the silhouettes instead, which are there as soon as creation ends.
 */
#include "weapons/AllWeaponsVisualData.h"

#include "platform/core/EnumNames.h"
#include "platform/core/ProcessState.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"
#include "weapons/WeaponTextures.h"

#include <cctype>

namespace weapons {
namespace {

core::Handle<AllWeaponsVisualData> instance;
// Puts the static handle back to null on a restart, so that the next catalogue created becomes the
// instance instead of finding an old one.
const core::ResetOnRestart resetInstance{[] { instance = nullptr; }};

} // namespace

AllWeaponsVisualData* AllWeaponsVisualData::Instance() { return instance.get(); }

std::vector<const WeaponVisualData*>& AllWeaponsVisualData::listOf(WeaponTier tier) {
    switch (tier) {
    case WeaponTier::Base: return BaseWeaponsGeneratedList;
    case WeaponTier::Common: return CommonWeaponsGeneratedList;
    case WeaponTier::Rare: return RareWeaponsGeneratedList;
    case WeaponTier::Epic: return EpicWeaponsGeneratedList;
    case WeaponTier::Special: return SpecialWeaponsGeneratedList;
    }
    return BaseWeaponsGeneratedList;
}

// The result is a reference, so the case without a catalogue needs a list that outlives the call:
// the static empty one.
const std::vector<const WeaponVisualData*>& AllWeaponsVisualData::generatedList(WeaponTier tier) {
    static const std::vector<const WeaponVisualData*> none;
    AllWeaponsVisualData* catalogue = Instance();
    return catalogue ? catalogue->listOf(tier) : none;
}

// The marker in the name picks the one list searched: a name with "_R_" is looked for among the
// Rare entries only, and one without a marker among the Base entries. Null means that no such
// entry exists or that the lists are not built yet.
const WeaponVisualData* AllWeaponsVisualData::find(std::string_view uniqueName) {
    const WeaponVisualData* found = nullptr;
    for (const WeaponVisualData* entry : generatedList(state::tierOfName(uniqueName))) {
        if (entry->uniqueName == uniqueName) found = entry;
    }
    return found;
}

// Model and kind must both match, so Melee with Karambit does not find another knife. Without a
// display name the result is the spelling of the kind for a knife ("Karambit") and of the model
// for the rest ("AK47").
std::string AllWeaponsVisualData::shownNameOf(WeaponModel model, SubWeaponModel kind) {
    if (const AllWeaponsVisualData* catalogue = Instance()) {
        for (const WeaponModelAndSiluetteSprite& shown : catalogue->weaponsAndSiluettesList)
            if (shown.modelOfWeapon == model && shown.subModelOfWeapon == kind && !shown.displayName.empty())
                return shown.displayName;
    }
    return std::string{kind == SubWeaponModel::None ? core::nameOf(model) : core::nameOf(kind)};
}

std::string AllWeaponsVisualData::shownNameOf(std::string_view modelOrKind) {
    if (const AllWeaponsVisualData* catalogue = Instance()) {
        for (const WeaponModelAndSiluetteSprite& shown : catalogue->weaponsAndSiluettesList) {
            // All knives share the model Melee, so an entry with a kind is known by the kind's
            // spelling.
            const std::string_view spelling = shown.subModelOfWeapon == SubWeaponModel::None
                                                  ? core::nameOf(shown.modelOfWeapon)
                                                  : core::nameOf(shown.subModelOfWeapon);
            if (spelling == modelOrKind && !shown.displayName.empty()) return shown.displayName;
        }
    }
    return std::string{modelOrKind};
}

std::string AllWeaponsVisualData::shownNameOfWritten(std::string_view written) {
    const auto letters = [](std::string_view text) {
        std::string kept;
        for (const char c : text)
            if (std::isalnum(static_cast<unsigned char>(c))) kept += static_cast<char>(std::tolower(c));
        return kept;
    };
    // Both sides are reduced the same way: "Mac-10" becomes "mac10", as does the spelling "Mac10",
    // so the two match.
    const std::string wanted = letters(written);
    // A text of punctuation alone reduces to nothing and would equal any display name that also
    // reduces to nothing, so it skips the search.
    if (const AllWeaponsVisualData* catalogue = Instance(); catalogue && !wanted.empty()) {
        for (const WeaponModelAndSiluetteSprite& shown : catalogue->weaponsAndSiluettesList) {
            if (shown.displayName.empty()) continue;
            const std::string_view spelling = shown.subModelOfWeapon == SubWeaponModel::None
                                                  ? core::nameOf(shown.modelOfWeapon)
                                                  : core::nameOf(shown.subModelOfWeapon);
            if (letters(spelling) == wanted || letters(shown.displayName) == wanted) return shown.displayName;
        }
    }
    return std::string{written};
}

// The order is category, then model, then entry as authored. It adds to the list without emptying
// it, so a second call for a tier would list each entry twice.
void AllWeaponsVisualData::appendTier(const AllWeaponsFromAllTiers& tier, std::vector<const WeaponVisualData*>& list) {
    for (const std::vector<WeaponCategoryList>* category : categoriesInOrder(tier)) {
        for (const WeaponCategoryList& model : *category) {
            for (const WeaponVisualData& entry : model.allWeaponsForTheModel)
                list.push_back(&entry);
        }
    }
}

void AllWeaponsVisualData::generateAllWeaponsAttachablesCombinationsList() {
    for (const WeaponAttachablesForModel& model : weaponsAttachablesDataList) {
        for (const WeaponAttachablesCombination& combination : model.weaponsAttachablesCombinationList)
            AllWeaponsAttachablesCombinations.push_back(&combination);
    }
}

void AllWeaponsVisualData::onCreate() {
    // A second copy leaves before `isTheInstance_` is set, so its `onStart` starts no routine and
    // its `onDestroy` leaves the collection flag of the first alone.
    if (instance && instance.get() != this) {
        object().destroy();
        return;
    }
    instance = this;
    isTheInstance_ = true;
    object().root().keepAcrossScenes();

    CatalogueContent content = CatalogueContent::load();
    allWeaponStickersDataList = std::move(content.stickers);
    weaponsAttachablesDataList = std::move(content.attachables);
    // The index into `tiers` is the value of `WeaponTier`, from Base at 0 to Special at 4.
    BaseWeapons = std::move(content.tiers[0]);
    CommonWeapons = std::move(content.tiers[1]);
    RareWeapons = std::move(content.tiers[2]);
    EpicWeapons = std::move(content.tiers[3]);
    SpecialWeapons = std::move(content.tiers[4]);
    weaponsAndSiluettesList = std::move(content.silhouettes);
    state::GlobalVars.stickerCatalogue = {*this, *this};
    if (render::Graphics* graphics = world().findSystem<render::Graphics>())
        WeaponTextures::registerAll(graphics->textures(), *this);
}

void AllWeaponsVisualData::onStart() {
    if (isTheInstance_) startRoutine(checkIsSaveLoaded());
}

void AllWeaponsVisualData::onDestroy() {
    state::GlobalVars.stickerCatalogue.unlink(*this);
    if (isTheInstance_) state::GlobalVars.isCollectionBuilt = false;
}

scene::Routine AllWeaponsVisualData::checkIsSaveLoaded() {
    // Cases and owned weapons are rebuilt from stored records, so the first load comes first.
    co_await scene::until([] { return state::GlobalVars.hasLoadedOnce; });
    // The flat lists come before the two stores' loads, because `find` returns null for every name
    // while they are empty.
    generateBaseWeaponsList();
    generateCommonWeaponsList();
    generateRareWeaponsList();
    generateEpicWeaponsList();
    generateSpecialWeaponsList();
    generateAllWeaponsAttachablesCombinationsList();
    if (CasesWithWeaponsControllerInst) {
        CasesWithWeaponsControllerInst->loadCasesWithWeapons();
    } else {
        core::logWarning("CasesWithWeaponsControllerInst is null");
    }
    if (WeaponsOwnedDataInst) {
        WeaponsOwnedDataInst->loadAllWeaponsOwned();
    } else {
        core::logWarning("WeaponsOwnedDataInst is null");
    }
    // Raised last, once both rebuilds have been called. A store that is not linked only logs a
    // warning and does not hold the flag back.
    state::GlobalVars.isCollectionBuilt = true;
}

} // namespace weapons
