#pragma once

#include "platform/scene/Behaviour.h"
#include "state/Links.h"
#include "weapons/CatalogueFile.h"

namespace weapons {

// The weapon catalogue, read from assets/catalogue when it is created, kept across scenes; a second copy destroys
// itself. Once the first load of the process has run, it builds one flat list of entries a tier and one of all
// combinations, then has the cases and the owned weapons rebuilt from what was loaded. Until then the flat lists are
// empty, and readers find nothing.
class AllWeaponsVisualData : public scene::Behaviour, public state::StickerCatalogue {
public:
    std::vector<StickerData> allWeaponStickersDataList;
    std::vector<WeaponAttachablesForModel> weaponsAttachablesDataList;
    AllWeaponsFromAllTiers BaseWeapons, CommonWeapons, RareWeapons, EpicWeapons, SpecialWeapons;
    state::Link<state::OwnedCasesStore> CasesWithWeaponsControllerInst;
    state::Link<state::OwnedWeaponsStore> WeaponsOwnedDataInst;
    std::vector<WeaponModelAndSiluetteSprite> weaponsAndSiluettesList;

    // They point into the authored entries above.
    std::vector<const WeaponVisualData*> BaseWeaponsGeneratedList, CommonWeaponsGeneratedList, RareWeaponsGeneratedList,
        EpicWeaponsGeneratedList, SpecialWeaponsGeneratedList;
    std::vector<const WeaponAttachablesCombination*> AllWeaponsAttachablesCombinations;

    // The live catalogue, or null before one exists.
    static AllWeaponsVisualData* Instance();

    // The flat list of a tier; empty without a catalogue.
    static const std::vector<const WeaponVisualData*>& generatedList(WeaponTier tier);

    // The entry of that name in the flat list of the tier its marker names; the last equal entry wins.
    static const WeaponVisualData* find(std::string_view uniqueName);

    // The name players see for a model, or for a knife by its kind: the catalogue's display name. Records and stored
    // saves keep the enumeration's spelling, which is also what shows where the catalogue has no such model.
    static std::string shownNameOf(WeaponModel model, SubWeaponModel kind = SubWeaponModel::None);

    // The same by the spelling of a model or of a knife's kind ("M3Super90", "Bajonett"); any other text comes back
    // as it is.
    static std::string shownNameOf(std::string_view modelOrKind);

    // The same for a model or knife written another way, as other catalogues write them ("Mac-10", "Glock"): letters
    // and digits alike whatever their case, against the spelling or the display name. Any other text comes back as
    // it is.
    static std::string shownNameOfWritten(std::string_view written);

    void generateBaseWeaponsList() { appendTier(BaseWeapons, BaseWeaponsGeneratedList); }
    void generateCommonWeaponsList() { appendTier(CommonWeapons, CommonWeaponsGeneratedList); }
    void generateRareWeaponsList() { appendTier(RareWeapons, RareWeaponsGeneratedList); }
    void generateEpicWeaponsList() { appendTier(EpicWeapons, EpicWeaponsGeneratedList); }
    void generateSpecialWeaponsList() { appendTier(SpecialWeapons, SpecialWeaponsGeneratedList); }
    void generateAllWeaponsAttachablesCombinationsList();

    scene::Routine checkIsSaveLoaded();

    int stickerCount() const override { return static_cast<int>(allWeaponStickersDataList.size()); }

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    static void appendTier(const AllWeaponsFromAllTiers& tier, std::vector<const WeaponVisualData*>& list);
    std::vector<const WeaponVisualData*>& listOf(WeaponTier tier);

    bool isTheInstance_ = false;
};

} // namespace weapons
