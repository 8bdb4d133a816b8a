/*
 * Keeps the kill feed's rows in step with the entries in fragsArray. Each update drops expired
 * entries, trims the oldest beyond the limit, and compares the number of active rows with the
 * number of entries that fit. A difference triggers a refill, so hiding the rows is also how a
 * removal asks for one. For each row, the weapon text is reduced to a listed name, then to a
 * sprite path in the catalogue, then to a picture.
 */
#include "match/FragsGUI.h"

#include "match/FragHolder.h"
#include "platform/core/EnumNames.h"
#include "platform/render/Graphics.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GlobalVars.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/WeaponsOwnedData.h"

namespace match {
namespace {

// The feed holds one more entry than it shows for a frame at most.
constexpr std::size_t kMostShown = 5;

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The kind of the player's knife, by name, as the feed draws any knife.
std::string playersKnifeKind() {
    using state::GlobalVars;
    const int chosen = GlobalVars.weaponsChoosedToPlayWith[weapons::WeaponModel::Melee];
    auto* owned = weapons::WeaponsOwnedData::Instance();
    // The choice is an index into the owned weapons, with -1 for none. An index outside the list
    // falls through to the rented or default knife.
    if (chosen != -1 && owned && chosen >= 0 && chosen < static_cast<int>(owned->weaponsOwnedList.size()))
        return std::string{core::nameOf(owned->weaponsOwnedList[static_cast<std::size_t>(chosen)].subModelOfWeapon)};
    if (GlobalVars.rentedWeaponSelected != weapons::WeaponModel::Melee || !owned) {
        // The default is a knife's unique name, which opens with its kind ("Bajonett_Melee_Base_1").
        const std::string& base = GlobalVars.weaponsChoosedToPlayWithDefault[weapons::WeaponModel::Melee];
        // Without an underscore find returns npos, and substr then keeps the whole name.
        return base.substr(0, base.find('_'));
    }
    return std::string{core::nameOf(owned->weaponRented.subModelOfWeapon)};
}

// The picture of a silhouette's path; none for no path, or where nothing draws.
render::Sprite silhouette(std::string_view path) {
    render::Graphics* graphics = scene::world().findSystem<render::Graphics>();
    return graphics && !path.empty() ? graphics->textures().sprite(path) : render::Sprite{};
}

} // namespace

std::string FragsGUI::findWeaponName(std::string_view nameOfWeapon) {
    // Array order decides when a text contains several listed names: one holding both "Knife" and
    // "Karambit" gives "Knife".
    for (const std::string_view name : weaponNamesArr)
        if (contains(nameOfWeapon, name)) return std::string{name};
    // The player's thrown grenade is named plainly "Grenade"; it is the frag grenade.
    if (contains(nameOfWeapon, "Grenade")) return "FragGrenade";
    return "";
}

std::string FragsGUI::findGunSprite(std::string_view nameOfGun) {
    const auto* catalogue = weapons::AllWeaponsVisualData::Instance();
    if (!catalogue) return "";
    const std::string knife = contains(nameOfGun, "Knife") ? playersKnifeKind() : "";
    for (const auto& entry : catalogue->weaponsAndSiluettesList) {
        const std::string_view subModel = core::nameOf(entry.subModelOfWeapon);
        // A knife is matched by its kind alone. The continue keeps the general test below from
        // accepting an entry merely because its name contains "Knife".
        if (!knife.empty()) {
            if (contains(subModel, knife)) return entry.spriteOfModel;
            continue;
        }
        // The name may match either the sub-model or the model, and the first fitting catalogue
        // entry wins.
        if (contains(subModel, nameOfGun) || contains(core::nameOf(entry.modelOfWeapon), nameOfGun))
            return entry.spriteOfModel;
    }
    return "";
}

FragsGUI* FragsGUI::ofScene() {
    scene::Object* root = scene::world().findByName("RootUI");
    return root ? root->get<FragsGUI>() : nullptr;
}

void FragsGUI::hideRows() {
    for (const auto& row : fragHolderArr)
        if (row) row->object().setActive(false);
}

void FragsGUI::onUpdate() {
    const float now = time().sinceSceneLoad();
    // The index advances only when nothing is erased, because erasing moves the next entry into
    // the current position.
    for (std::size_t i = 0; i < fragsArray.size();) {
        if (now - fragsArray[i].timeMade > deleteFragsAfterSeconds) {
            fragsArray.erase(fragsArray.begin() + static_cast<std::ptrdiff_t>(i));
            hideRows();
        } else {
            ++i;
        }
    }
    if (fragsArray.size() > kMostShown) {
        // Entries are inserted at the front, so the last one is the oldest.
        fragsArray.pop_back();
        // Needed for the refill: a sixth kill trimmed back to five entries would match five
        // visible rows, and the old texts would stay.
        hideRows();
    }
    std::size_t shown = 0;
    for (const auto& row : fragHolderArr)
        if (row && row->object().isActiveSelf()) ++shown;
    // A feed with fewer rows than entries shows the newest that fit.
    if (shown == std::min(fragsArray.size(), fragHolderArr.size())) return;
    // fillRows activates only the rows it has entries for, so surplus rows have to be hidden
    // first.
    hideRows();
    fillRows();
}

void FragsGUI::fillRows() {
    const std::size_t count = std::min(fragsArray.size(), fragHolderArr.size());
    for (std::size_t i = 0; i < count; ++i) {
        FragHolder* row = fragHolderArr[i].get();
        if (!row) continue;
        const FragInfo& entry = fragsArray[i];
        if (row->FragLeftSide_txt) row->FragLeftSide_txt->setText(entry.fragLeftSideText);
        if (row->GunImage) row->GunImage->setSprite(silhouette(findGunSprite(findWeaponName(entry.fragGunNameText))));
        if (row->HeadshotImage) row->HeadshotImage->setActive(contains(entry.healthZoneHittedText, "Head"));
        if (row->FragRightSide_txt) row->FragRightSide_txt->setText(entry.fragRightSideText);
        if (row->Team_1_BackgroundImage) row->Team_1_BackgroundImage->setEnabled(entry.fragMadeFromTeam == 1);
        // Any side other than 1 takes the second background, so exactly one of the two is enabled.
        if (row->Team_2_BackgroundImage) row->Team_2_BackgroundImage->setEnabled(entry.fragMadeFromTeam != 1);
        if (row->LocalPlayerFrag_BackgroundImage)
            row->LocalPlayerFrag_BackgroundImage->setActive(entry.localPlayerFrag);
        row->object().setLocalScale({1, 1, 1});
        // Done last, once the row has its content. onUpdate counts active rows, so this also ends
        // the refilling until the counts differ again.
        row->object().setActive(true);
    }
}

} // namespace match
