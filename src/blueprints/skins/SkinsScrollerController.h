#pragma once

#include "blueprints/BlueprintDataClass.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <array>
#include <functional>

// The skins browser: for one object at a time (a weapon, the knife, the grenade or the hands) its model and four
// grids of skin tiles, one per tier, each with its progress from the catalogue. Touching a tile previews its skin on
// the model and shows it in the crafting panel; touching a complete skin that is not selected also selects it, which
// the player's state keeps for matches. Arrows walk through every object of every category; the categories form a
// cycle: knife, pistol, shotgun, smg, assault, snipers, equipment.
//
// The skin at position i of an object's tier list is named object, tier word and i + 1 ("Glock_Rare_2").
namespace blueprints::crafting {
class CraftingBlueprintsController;
}

namespace blueprints::skins {

class SkinsScrollerController;

class SkinTileController : public scene::Behaviour {
public:
    core::Handle<ui::Text> blueprintsCounterText;
    core::Handle<ui::Image> fillAmmountImage;
    core::Handle<scene::Object> progressFrame, checkMark, newLabelHolder, selectHolder;
    core::Handle<audio::AudioSource> skinClickedSound;
    std::function<void(const Blueprint*)> dress; // The tile's picture and tier colour.

    SkinsScrollerController* SkinsScrollerControllerInst = nullptr;
    std::string skinTierName, uniqueNameOfObject;
    int skinNumber = 0;
    bool isSkinCollected = false, isSkinSelected = false;

    std::string uniqueNameOfSkin() const;
    void loadSkinTile(SkinsScrollerController& browser, const Blueprint* blueprint, std::string_view object,
                      std::string_view tier, int number, bool selected);
    void skinTileClicked();
};

struct SkinCategory {
    std::string_view name;
    std::vector<std::string_view> objects;
};

class SkinsScrollerController : public scene::Behaviour {
public:
    static const std::array<SkinCategory, 7>& categories();

    std::string tileTemplate;
    std::array<core::Handle<scene::Object>, 4> tierGrids; // Basic, Rare, Epic, Unique.
    core::Handle<ui::Text> ItemName_txt, SkinName_txt;
    core::Handle<crafting::CraftingBlueprintsController> CraftingBlueprintsControllerInst;
    // Shows the object's model in a skin; the scene owns the stage.
    std::function<void(std::string_view object, std::string_view skin)> previewSkin;
    std::function<std::string(std::string_view object)> displayNameOf;
    // The category of the object shown, each time an object is shown.
    std::function<void(std::string_view category)> categoryShown;

    void generateSkinTiles(std::string_view uniqueNameOfObjectVal);
    void changeSkinOf3DItem(std::string_view tierName, int skinChoosedNum);
    void changeCategorySelected(std::string_view newCategoryName);
    void changeObjectFromThisCategory(std::string_view isNextObj);
    void switchWithPrevOrNextCategory(bool isNextPressed);
    void ResetData(const std::string& lastSkinViewingStr);
    void selectCurrentlyCraftingSkin();
    void tileClicked(SkinTileController& tile);

    const std::string& skinViewed() const { return skinViewed_; }
    BlueprintDataClass* catalogue() const { return catalogue_.get(); }

protected:
    void onStart() override;

private:
    scene::Routine startUp();
    void iterateTierListOfSkins(std::size_t tier);
    void turnTo(std::string_view skinUniqueName);
    const SkinCategory* currentCategory() const;
    std::vector<const Blueprint*> skinsOf(std::string_view object, Blueprint_Class tier) const;

    core::Handle<BlueprintDataClass> catalogue_;
    std::string category_ = "pistol", object_, skinViewed_;
};

} // namespace blueprints::skins
