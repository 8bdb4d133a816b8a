/*
 * Builds the browser's tiles and previews from the catalogue and the player's selected and newly
 * unlocked lists. `category_`, `object_` and `skinViewed_` hold what is shown; `generateSkinTiles`
 * rebuilds the four grids from them, and `changeSkinOf3DItem` moves the model, the skin's name and
 * the crafting panel to one skin. A tile only reports its touch, and the browser decides whether
 * that selects or just previews. Arrows, named skins and resets all end in `generateSkinTiles`,
 * which needs the category set first.
 */
#include "blueprints/skins/SkinsScrollerController.h"

#include "blueprints/crafting/CraftingBlueprintsController.h"
#include "localization/LocalizationDataDictionary.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace blueprints::skins {

const std::array<SkinCategory, 7>& SkinsScrollerController::categories() {
    // The order here is the order the arrows walk in. An object's name must hold no underscore,
    // because `turnTo` splits skin names at underscores and accepts exactly three parts.
    static const std::array<SkinCategory, 7> list{{{"knife", {"Bajonett"}},
                                                   {"pistol", {"Glock", "USP", "Deagle", "Fiveseven", "Tec9"}},
                                                   {"shotgun", {"M3Super90", "BM4"}},
                                                   {"smg", {"Mac10", "P90", "UMP45"}},
                                                   {"assault", {"AUG", "FrenchAssault", "AK47", "M4A1"}},
                                                   {"snipers", {"Magnum", "Scout"}},
                                                   {"equipment", {"Grenade", "Hand"}}}};
    return list;
}

std::string SkinTileController::uniqueNameOfSkin() const {
    // `skinNumber` counts from 0 and names count from 1, so number 1 of the Glock's Rare tier
    // gives "Glock_Rare_2".
    return fmt::format("{}_{}_{}", uniqueNameOfObject, skinTierName, skinNumber + 1);
}

// Fills the tile for one of three states: in progress with a bar and counter, complete but not
// selected with the select mark, or selected with the check mark. A null blueprint reads as not
// collected and shows "0/0" without a bar.
void SkinTileController::loadSkinTile(SkinsScrollerController& browser, const Blueprint* blueprint,
                                      std::string_view object, std::string_view tier, int number, bool selected) {
    SkinsScrollerControllerInst = &browser;
    uniqueNameOfObject = object;
    skinTierName = tier;
    skinNumber = number;
    isSkinSelected = selected;
    isSkinCollected = blueprint && blueprint->isBlueprintCollected;
    if (dress) dress(blueprint);
    if (checkMark) checkMark->setActive(selected);
    // Both marks are hidden up front because the in-progress branch returns before the code that
    // may show them.
    if (newLabelHolder) newLabelHolder->setActive(false);
    if (selectHolder) selectHolder->setActive(false);
    const int collected = blueprint ? blueprint->blueprintsCollected : 0;
    const int needed = blueprint ? blueprint->numOfBlueprintsToCollect : 0;
    if (blueprintsCounterText)
        blueprintsCounterText->setText(isSkinCollected ? "" : fmt::format("{}/{}", collected, needed));
    // A nonzero `needed` can only come from a blueprint, so `blueprint` is not null inside this
    // branch. With 3 of 10 copies the bar shows and the tile is finished here.
    if (needed != 0 && collected < needed) {
        if (progressFrame) progressFrame->setActive(true);
        if (fillAmmountImage) fillAmmountImage->setFillAmount(blueprint->share());
        return;
    }
    if (progressFrame) progressFrame->setActive(false);
    if (isSkinCollected && !selected) {
        const auto& fresh = state::GlobalVars.skinsNewlyUnlockedArr;
        if (newLabelHolder) newLabelHolder->setActive(std::ranges::find(fresh, uniqueNameOfSkin()) != fresh.end());
        if (selectHolder) selectHolder->setActive(true);
    }
}

void SkinTileController::skinTileClicked() {
    if (!SkinsScrollerControllerInst) return;
    SkinsScrollerControllerInst->tileClicked(*this);
    // The browser may have rebuilt the grids by now, but this tile lasts until the frame's end, so
    // its members can still be read.
    if (skinClickedSound) skinClickedSound->play();
}

void SkinsScrollerController::onStart() {
    // The stored settings are read once a process; reading them again would undo what is not saved yet.
    if (!state::GlobalVars.hasLoadedOnce) state::GlobalVars.LoadGameData();
    startRoutine(startUp());
}

scene::Routine SkinsScrollerController::startUp() {
    co_await scene::untilFound(catalogue_);
    // The panel is created before the first tiles, since building them already previews a skin and
    // passes it to the panel.
    if (CraftingBlueprintsControllerInst) CraftingBlueprintsControllerInst->CreateMe();
    // The category goes first: `generateSkinTiles` ignores an object that is not in `category_`.
    category_ = "pistol";
    generateSkinTiles("Glock");
}

const SkinCategory* SkinsScrollerController::currentCategory() const {
    for (const SkinCategory& category : categories())
        if (category.name == category_) return &category;
    // Reached when `category_` holds an unknown name, which `changeCategorySelected` stores
    // unchecked. Callers then leave the tiles as they are.
    return nullptr;
}

// Asks the catalogue for number 1, 2, 3 and so on, and stops at the first name it lacks. Numbers
// must therefore run without gaps: with 1, 2 and 4 present, only two skins are returned. The
// pointers refer to the catalogue's own blueprints, and index i holds number i + 1.
std::vector<const Blueprint*> SkinsScrollerController::skinsOf(std::string_view object, Blueprint_Class tier) const {
    std::vector<const Blueprint*> skins;
    if (!catalogue_) return skins;
    for (int number = 1;; ++number) {
        const Blueprint* blueprint = catalogue_->find(tier, fmt::format("{}_{}_{}", object, tierWord(tier), number));
        if (!blueprint) return skins;
        skins.push_back(blueprint);
    }
}

void SkinsScrollerController::generateSkinTiles(std::string_view uniqueNameOfObjectVal) {
    const SkinCategory* category = currentCategory();
    if (!category || std::ranges::find(category->objects, uniqueNameOfObjectVal) == category->objects.end()) return;
    object_ = uniqueNameOfObjectVal;
    // Empty means that no skin has been previewed in this rebuild. A selected tile fills it
    // through `changeSkinOf3DItem`; if it is still empty after the four tiers, the first Basic
    // skin is tried.
    skinViewed_.clear();
    // Tiers are built in the order of `kTiers`, which must match the order of `tierGrids`. If
    // several skins of the object are selected, the last one built is the one previewed.
    for (std::size_t tier = 0; tier < kTiers.size(); ++tier)
        iterateTierListOfSkins(tier);
    if (ItemName_txt) ItemName_txt->setText(displayNameOf ? displayNameOf(object_) : object_);
    if (categoryShown) categoryShown(category_);
    // No selected skin among the tiles: the model shows its first skin.
    if (skinViewed_.empty()) changeSkinOf3DItem("Basic", 0);
}

void SkinsScrollerController::iterateTierListOfSkins(std::size_t tier) {
    const core::Handle<scene::Object>& grid = tierGrids[tier];
    if (!grid) return;
    for (scene::Object* tile : grid->children())
        tile->destroy();
    const std::string_view word = tierWord(kTiers[tier]);
    const std::vector<const Blueprint*> skins = skinsOf(object_, kTiers[tier]);
    const auto& selected = state::GlobalVars.skinsSelectedArr;
    for (std::size_t i = 0; i < skins.size(); ++i) {
        auto* tile = world().instantiate<SkinTileController>(tileTemplate, grid.get());
        // A tile that can't be made is skipped before the selection test, so its skin isn't
        // previewed by this loop either.
        if (!tile) continue;
        const std::string name = fmt::format("{}_{}_{}", object_, word, i + 1);
        const bool isSelected = std::ranges::find(selected, name) != selected.end();
        if (isSelected) changeSkinOf3DItem(word, static_cast<int>(i));
        // The tile's button carries the skin's name, so that it can be pressed by it.
        tile->object().setName("SkinTile_" + name);
        if (scene::Object* button = tile->object().findChild("Button")) button->setName(name);
        tile->loadSkinTile(*this, skins[i], object_, word, static_cast<int>(i), isSelected);
    }
}

void SkinsScrollerController::changeSkinOf3DItem(std::string_view tierName, int skinChoosedNum) {
    // Takes the tier by its word and the skin by its index from 0. An unknown tier or an index
    // outside the list changes nothing, so the previous skin stays in view.
    const std::optional<Blueprint_Class> tier = parseTier(tierName);
    if (!tier) return;
    const std::vector<const Blueprint*> skins = skinsOf(object_, *tier);
    if (skinChoosedNum < 0 || skinChoosedNum >= static_cast<int>(skins.size())) return;
    const Blueprint& skin = *skins[static_cast<std::size_t>(skinChoosedNum)];
    // Stored before the callbacks run, so `skinViewed()` already answers with the new skin inside
    // them.
    skinViewed_ = skin.UniqueNameOfTheBlueprint;
    if (previewSkin) previewSkin(object_, skinViewed_);
    if (SkinName_txt)
        SkinName_txt->setText(fmt::format("{} {}", skin.SubNameOfBlueprint,
                                          localization::LocalizationDataDictionary::GetLocalizedText(tierName)));
    if (CraftingBlueprintsControllerInst) CraftingBlueprintsControllerInst->changeSkinViewing(skinViewed_);
}

void SkinsScrollerController::tileClicked(SkinTileController& tile) {
    // Copied because the rebuild below gives the tile up, while the preview at the end still needs
    // both values.
    const std::string tier = tile.skinTierName;
    const int number = tile.skinNumber;
    if (tile.isSkinCollected && !tile.isSkinSelected) {
        const std::string name = tile.uniqueNameOfSkin();
        core::logInfo("{}", name);
        auto& fresh = state::GlobalVars.skinsNewlyUnlockedArr;
        // Choosing the skin takes it off the newly unlocked list, so the rebuilt tile no longer
        // carries the new label.
        if (const auto found = std::ranges::find(fresh, name); found != fresh.end()) fresh.erase(found);
        // Saving comes before the rebuild, which reads the selected list again to place the check
        // mark.
        state::GlobalVars.saveSkinSelectedData(name);
        // Rebuilding destroys the tile at the frame's end; it is not touched after this.
        generateSkinTiles(object_);
    }
    // Runs for incomplete skins too, which can be previewed but not selected. After a rebuild it
    // puts the touched skin back in view, whichever one the rebuild previewed.
    changeSkinOf3DItem(tier, number);
}

// Changes only the stored name; the tiles stay until `generateSkinTiles` is called with an object
// of the new category.
void SkinsScrollerController::changeCategorySelected(std::string_view newCategoryName) { category_ = newCategoryName; }

void SkinsScrollerController::switchWithPrevOrNextCategory(bool isNextPressed) {
    const auto& list = categories();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name != category_) continue;
        // Adding size - 1 steps back without an unsigned value going below zero. From knife, (0 +
        // 6) % 7 = 6 is equipment; from equipment, (6 + 1) % 7 = 0 is knife.
        category_ = list[(i + (isNextPressed ? 1 : list.size() - 1)) % list.size()].name;
        return;
    }
}

void SkinsScrollerController::changeObjectFromThisCategory(std::string_view isNextObj) {
    const SkinCategory* category = currentCategory();
    if (!category || (isNextObj != "next" && isNextObj != "prev")) return;
    // Stays 0 when the shown object is not in the category, as after a bare category change: with
    // smg set and the Glock shown, "next" opens the P90.
    std::size_t position = 0;
    for (std::size_t i = 0; i < category->objects.size(); ++i)
        if (category->objects[i] == object_) position = i;
    std::string_view next;
    if (isNextObj == "prev") {
        if (position > 0) {
            next = category->objects[position - 1];
        } else {
            switchWithPrevOrNextCategory(false);
            // The category is looked up again because `category` still points to the old one. From
            // the Glock, "prev" opens the Bajonett; from the Tec9, "next" opens the M3Super90.
            next = currentCategory()->objects.back();
        }
    } else if (position + 1 < category->objects.size()) {
        next = category->objects[position + 1];
    } else {
        switchWithPrevOrNextCategory(true);
        next = currentCategory()->objects.front();
    }
    generateSkinTiles(next);
}

void SkinsScrollerController::turnTo(std::string_view skinUniqueName) {
    // "AK47_Epic_3" becomes object AK47, tier Epic and index 2. A name of another shape, an empty
    // one included, leaves the browser as it is.
    const std::vector<std::string_view> parts = core::split(skinUniqueName, "_");
    if (parts.size() != 3) return;
    int number = 0;
    if (std::from_chars(parts[2].data(), parts[2].data() + parts[2].size(), number).ec != std::errc{}) return;
    for (const SkinCategory& category : categories()) {
        // The category is found from the object, so the name may belong to a category other than
        // the current one.
        if (std::ranges::find(category.objects, parts[0]) == category.objects.end()) continue;
        category_ = category.name;
        generateSkinTiles(parts[0]);
        changeSkinOf3DItem(parts[1], number - 1);
        return;
    }
}

void SkinsScrollerController::ResetData(const std::string& lastSkinViewingStr) {
    // Rebuilds first so that progress and marks are refreshed even if the given name turns out to
    // be unusable.
    generateSkinTiles(object_);
    turnTo(lastSkinViewingStr);
}

void SkinsScrollerController::selectCurrentlyCraftingSkin() { turnTo(state::GlobalVars.craftingBlueprintName); }

} // namespace blueprints::skins
