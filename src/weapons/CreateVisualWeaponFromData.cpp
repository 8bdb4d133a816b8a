/*
 * Turns one weapon record into what the player sees and hears in first person. Enabling the object
 * picks a source; the matching activate method notes it in `source_`, shows the kind and fills the
 * texture path, sticker lists and battle-point members. Two setters then paint the parts and hand
 * clips to field sets found among the object's parents. These steps talk to each other only
 * through members, so the lists are cleared first and the activate method must run before the
 * setters.
 */
#include "weapons/CreateVisualWeaponFromData.h"

#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/FirstPersonLinks.h"
#include "weapons/WeaponDressing.h"
#include "weapons/WeaponsOwnedData.h"

namespace weapons {
namespace {

using state::GlobalVars;

// The fallback's type is the type returned, so a missing model reads as a plain value: -1 for no
// choice, an empty string for no name.
template <class Map, class Value>
Value valueOr(const Map& map, WeaponModel model, Value fallback) {
    const auto found = map.find(model);
    return found == map.end() ? fallback : found->second;
}

// Gives -1 for an empty list; callers must test for it before casting to an unsigned index.
template <class List>
int drawIndex(core::Random& random, const List& list) {
    return list.empty() ? -1 : random.range(0, static_cast<int>(list.size()));
}

// The first inspect set among the parents, in the order of the kinds a gun looks for; a knife has only its own.
WeaponInspectFields* inspectorOf(const scene::Object& object, bool isMelee) {
    // The walk starts at the object itself and ends at the root, so `found` runs from nearest to
    // farthest.
    std::vector<WeaponInspectFields*> found;
    for (const scene::Object* at = &object; at; at = at->parent())
        for (const auto& behaviour : at->behaviours())
            if (auto* fields = dynamic_cast<WeaponInspectFields*>(behaviour.get())) found.push_back(fields);
    using Kind = WeaponInspectFields::Kind;
    const std::vector<Kind> order =
        isMelee ? std::vector{Kind::MeleeInspection}
                : std::vector{Kind::PistolReloader, Kind::ShotgunReloader, Kind::RifleReloader, Kind::Reloader};
    // Kind outranks distance: a PistolReloader set three parents up wins over a Reloader set on
    // the object itself. Distance decides only between sets of the same kind.
    for (const Kind kind : order)
        for (WeaponInspectFields* fields : found)
            if (fields->kind() == kind) return fields;
    return nullptr;
}

} // namespace

bool CreateVisualWeaponFromData::isHands() const {
    return modelOfWeapon == WeaponModel::CT_Hands || modelOfWeapon == WeaponModel::T_Hands;
}

// `source_` is tested before the index, because `indexInWeaponsOwnedArr` keeps its number from an
// earlier owned weapon when a base or picked-up one is dressed. The range is checked again here
// since the owned list may have changed length after the dressing.
std::optional<int> CreateVisualWeaponFromData::killsOfWeaponInHand() const {
    const WeaponsOwnedData* owned = WeaponsOwnedData::Instance();
    if (!owned) return std::nullopt;
    if (source_ == Source::Rented) return owned->weaponRented.killsMade;
    if (source_ != Source::Owned || indexInWeaponsOwnedArr < 0 ||
        static_cast<std::size_t>(indexInWeaponsOwnedArr) >= owned->weaponsOwnedList.size())
        return std::nullopt;
    return owned->weaponsOwnedList[static_cast<std::size_t>(indexInWeaponsOwnedArr)].killsMade;
}

void CreateVisualWeaponFromData::startClean() {
    TexturePath.clear();
    wpnStickerData.clear();
    attachSkinsDataList.clear();
    listOfStickersOnWeapon.clear();
}

void CreateVisualWeaponFromData::onEnable() {
    random_ = core::Random{object().id() * 2654435761u + static_cast<std::uint64_t>(time().frame())};
    startClean();
    const std::string picked = valueOr(GlobalVars.weaponsPickedUp, modelOfWeapon, std::string{});
    const int chosen = valueOr(GlobalVars.weaponsChoosedToPlayWith, modelOfWeapon, -1);
    const WeaponsOwnedData* owned = WeaponsOwnedData::Instance();
    // The branches stand in order of precedence: with a pickup on record, neither the rented
    // weapon nor `chosen` is considered, even when `chosen` is a valid index.
    if (!picked.empty()) {
        isWeaponOwned = false;
        if (picked == "Base") {
            activateSubWeaponBase();
        } else {
            core::logWarning("Picked SKIN");
            activateSubWeaponPicked(picked);
        }
    } else if (modelOfWeapon == GlobalVars.rentedWeaponSelected && owned) {
        isWeaponOwned = true;
        activateSubWeaponOwned(owned->weaponRented, true);
    } else if (chosen < 0 || !owned || static_cast<std::size_t>(chosen) >= owned->weaponsOwnedList.size()) {
        // A choice that points past the owned weapons (a list rebuilt since) gives the base weapon, not a crash.
        isWeaponOwned = false;
        activateSubWeaponBase();
    } else {
        indexInWeaponsOwnedArr = chosen;
        isWeaponOwned = true;
        activateSubWeaponOwned(owned->weaponsOwnedList[static_cast<std::size_t>(chosen)], false);
    }
    // Both setters read the kind index and lists that the branch above has just set; run any
    // earlier, they would work from cleared lists.
    setSkinTextureOnWeapon();
    setAnimationsOnSubWeapon();
    if (!isHands()) {
        GlobalVars.battlePointsCurrnetWeapon = bpPoints;
        GlobalVars.currentWeaponLvlWon = playerLvlWhenWon;
        GlobalVars.battlePointsPercentBonus_Stickers = bpPercentBonus_stickers;
    }
    // A kind with a single attack has nothing to redraw, so it does not listen for shots.
    const ConnectSubmodelWeaponWithSceneObject* kind = dressing::kindAt(subModelsOfWeapon, subModelNumInArrChoosed);
    if (kind && kind->attackAnimation.size() > 1)
        PlayerFireEvent.subscribe(this, &CreateVisualWeaponFromData::playerFiredWithWeapon);
}

// Balances the subscription made in onEnable, so that shots fired while this object is disabled do
// not redraw its attack.
void CreateVisualWeaponFromData::onDisable() {
    PlayerFireEvent.unsubscribe(this, &CreateVisualWeaponFromData::playerFiredWithWeapon);
}

void CreateVisualWeaponFromData::setBattlePoints(float multiplier, int level, const std::vector<core::Vec2>& stickers) {
    if (isHands()) return;
    bpPoints = multiplier;
    playerLvlWhenWon = level;
    bpPercentBonus_stickers = dressing::stickerBonus(stickers, wpnStickerData.size());
}

void CreateVisualWeaponFromData::activateSubWeaponOwned(const WeaponGenerated& weapon, bool isRented) {
    source_ = isRented ? Source::Rented : Source::Owned;
    dressing::showKind(subModelsOfWeapon, weapon.subModelOfWeapon, subModelNumInArrChoosed);
    // The entry is looked up before the battle points and attachables are set: it supplies the
    // number of sticker places that goes into the bonus, and the skins that dressAttachables
    // receives.
    getSkinTexturePathWeaponOwned(weapon.tierOfWeapon, weapon.uniqueName, true);
    // A rented weapon's stickers count for its battle points but are not drawn.
    setBattlePoints(weapon.addBP_Multiplier, weapon.playerLvlWhenWeaponWon, weapon.stickersOnWeapon);
    if (!isRented) listOfStickersOnWeapon = weapon.stickersOnWeapon;
    if (ConnectSubmodelWeaponWithSceneObject* kind = dressing::kindAt(subModelsOfWeapon, subModelNumInArrChoosed))
        dressing::dressAttachables(*kind, weapon.attachablesOfWeaponUniqueName, attachSkinsDataList,
                                   dressing::Messages::Send);
}

void CreateVisualWeaponFromData::activateSubWeaponBase() {
    source_ = Source::Base;
    if (!isHands()) {
        bpPoints = 1;
        playerLvlWhenWon = 1;
        bpPercentBonus_stickers = 0;
    }
    const std::string defaultName = valueOr(GlobalVars.weaponsChoosedToPlayWithDefault, modelOfWeapon, std::string{});
    const auto& base = AllWeaponsVisualData::generatedList(WeaponTier::Base);
    // The search does not stop at a match, so the last of several equal names would win. With no
    // match the index keeps the value it had.
    for (std::size_t index = 0; index < base.size(); ++index)
        if (base[index]->uniqueName == defaultName) defaultWeaponInBaseClassIndex = static_cast<int>(index);
    // The cast turns a negative index into a huge one, so this single comparison covers both ends
    // of the range.
    const WeaponVisualData* entry = static_cast<std::size_t>(defaultWeaponInBaseClassIndex) < base.size()
                                        ? base[static_cast<std::size_t>(defaultWeaponInBaseClassIndex)]
                                        : nullptr;
    if (entry) {
        dressing::showKind(subModelsOfWeapon, entry->subModelOfTheWeapon, subModelNumInArrChoosed);
        TexturePath = entry->skinOfTheWeapon.PathToTextureImg;
    }
    if (ConnectSubmodelWeaponWithSceneObject* kind = dressing::kindAt(subModelsOfWeapon, subModelNumInArrChoosed))
        dressing::dressAttachables(*kind, {}, {}, dressing::Messages::Send);
}

void CreateVisualWeaponFromData::activateSubWeaponPicked(const std::string& weaponUrl) {
    source_ = Source::Picked;
    WeaponGenerated record = dressing::readRecord(weaponUrl);
    dressing::showKind(subModelsOfWeapon, record.subModelOfWeapon, subModelNumInArrChoosed);
    getSkinTexturePathWeaponOwned(record.tierOfWeapon, record.uniqueName, true);
    setBattlePoints(record.addBP_Multiplier, record.playerLvlWhenWeaponWon, record.stickersOnWeapon);
    listOfStickersOnWeapon = record.stickersOnWeapon;
    // Moved into the member only after the last read of `record`; whatever follows has to read
    // `weaponPickedGenerated`.
    weaponPickedGenerated = std::move(record);
    if (ConnectSubmodelWeaponWithSceneObject* kind = dressing::kindAt(subModelsOfWeapon, subModelNumInArrChoosed))
        dressing::dressAttachables(*kind, weaponPickedGenerated.attachablesOfWeaponUniqueName, attachSkinsDataList,
                                   dressing::Messages::Send);
}

// An unknown name changes nothing, so the members stay as startClean left them: no path, no
// sticker places, no attachable skins. With `keepPlaces` false the skins would still be taken but
// the sticker places left alone.
void CreateVisualWeaponFromData::getSkinTexturePathWeaponOwned(WeaponTier tierOfWeapon,
                                                               std::string_view uniqueNameOfWeapon, bool keepPlaces) {
    const WeaponVisualData* entry = dressing::entryOf(tierOfWeapon, uniqueNameOfWeapon);
    if (!entry) return;
    if (keepPlaces) wpnStickerData = entry->weaponStickersData;
    TexturePath = entry->skinOfTheWeapon.PathToTextureImg;
    attachSkinsDataList = entry->skinOfTheWeapon.attachablesSkinData;
}

void CreateVisualWeaponFromData::setSkinTextureOnWeapon() {
    ConnectSubmodelWeaponWithSceneObject* kind = dressing::kindAt(subModelsOfWeapon, subModelNumInArrChoosed);
    if (!kind) return;
    render::TexturePtr skin = dressing::loadTexture(object(), TexturePath);
    // The fallback hangs on the failed load, not on an empty path, so a path that does not load
    // ends here too. If this load also fails, paintParts receives a null texture.
    if (!skin) skin = dressing::loadTexture(object(), BaseTexturePath);
    dressing::paintParts(*kind, skin, listOfStickersOnWeapon, wpnStickerData);
}

void CreateVisualWeaponFromData::setAnimationsOnSubWeapon() {
    // A model with a single entry, as a gun has, gets no clips or sounds from here.
    if (subModelsOfWeapon.size() < 2) return;
    const ConnectSubmodelWeaponWithSceneObject* kind = dressing::kindAt(subModelsOfWeapon, subModelNumInArrChoosed);
    if (!kind) return;
    if (auto* viewModel = object().getInParents<WeaponViewModelFields>()) {
        viewModel->SoundsWieldArr = kind->showAudio;
        viewModel->AnimationsWieldArr = kind->showAnimation;
        const int drawn = drawIndex(random_, kind->showAnimation);
        // A kind without wield clips gets null, so the clip of the previous kind does not linger.
        viewModel->AnimationWield = drawn < 0 ? nullptr : kind->showAnimation[static_cast<std::size_t>(drawn)];
        viewModel->AnimationUnWield = kind->hideAnimation;
    }
    // Called directly once so that a clip of this kind is in place before the first shot; later
    // draws come through the event.
    playerFiredWithWeapon();
    if (auto* inspector = inspectorOf(object(), modelOfWeapon == WeaponModel::Melee)) {
        inspector->AudioInspectArr = kind->inspectAudio;
        inspector->AnimationsInspectArr = kind->inspectionAnimation;
        const int drawn = drawIndex(random_, kind->inspectionAnimation);
        inspector->AnimationInspect = drawn < 0 ? nullptr : kind->inspectionAnimation[static_cast<std::size_t>(drawn)];
    }
}

void CreateVisualWeaponFromData::playerFiredWithWeapon() {
    const ConnectSubmodelWeaponWithSceneObject* kind = dressing::kindAt(subModelsOfWeapon, subModelNumInArrChoosed);
    auto* fire = object().getInParents<WeaponFireControlFields>();
    if (!kind || !fire) return;
    const int drawn = drawIndex(random_, kind->attackAnimation);
    if (drawn < 0) return;
    fire->AnimationFire = kind->attackAnimation[static_cast<std::size_t>(drawn)];
    // Clip and sound share one index. With three clips and two sounds, a draw of 2 fails this
    // test, and `SoundFire` keeps its earlier value instead of being read past the end.
    if (static_cast<std::size_t>(drawn) < kind->attackAudio.size())
        fire->SoundFire = kind->attackAudio[static_cast<std::size_t>(drawn)];
}

} // namespace weapons
