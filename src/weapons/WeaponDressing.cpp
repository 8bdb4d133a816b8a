/*
 * Turns weapon records into looks on a built model. A caller gets a record from its text with
 * readRecord, or from the base tier with baseRecordOf, and finds its catalogue entry with entryOf.
 * It then picks the kind with showKind and kindAt, and passes that kind to dressAttachables and
 * paintParts. Nothing is stored here between calls, but the catalogue, the player's level and the
 * game mode are global, so the same text can give another record later.
 */
#include "weapons/WeaponDressing.h"

#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"
#include "state/Scrambler.h"
#include "state/StoredForms.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/BodyPart.h"
#include "weapons/WeaponModelBuilder.h"
#include "weapons/WeaponURL.h"

namespace weapons::dressing {
namespace {

using state::GlobalVars;

// The stored level of a record, if its "lvlPl=" part reads as a whole number. A part is known by the first key that
// it contains, so a part that also holds an earlier key is not this one.
std::optional<int> storedLevel(std::string_view weaponURL) {
    const std::vector<std::string_view> parts = state::splitDroppingEmpty(weaponURL, kPartSeparator);
    // Starts at 1, so the first non-empty part is never taken for a level.
    for (std::size_t index = 1; index < parts.size(); ++index) {
        const std::string_view part = parts[index];
        if (core::contains(part, "att=") || core::contains(part, "stick=") || core::contains(part, "bp=")) continue;
        if (!core::contains(part, "lvlPl=")) continue;
        const std::string_view key = "lvlPl=";
        // The value is stored scrambled and must be decoded before it is parsed. The first level
        // part decides: if it does not parse, later ones are not tried.
        return core::parseInt(state::KriptiraneShort::dekriptirai(part.substr(part.find(key) + key.size())));
    }
    return std::nullopt;
}

// Places count from 0 and the material's properties from 1, so place 0 is "_StickerTex_1".
std::string propertyOf(std::size_t place) { return fmt::format("_StickerTex_{}", place + 1); }

} // namespace

WeaponGenerated readRecord(std::string_view weaponURL) {
    std::optional<ReadWeapon> read = readWeaponURL(weaponURL);
    WeaponGenerated record = read ? std::move(read->weapon) : WeaponGenerated{};
    // Text that cannot be read gives a default record, whose level stays 1.
    if (!read) return record;
    const int current = GlobalVars.PlayerCurrentLevel_BattlePointsSystem();
    const std::optional<int> stored = storedLevel(weaponURL);
    // The level is capped at the player's current one: at level 9, a stored 12 becomes 9 and a
    // stored 5 stays 5. A missing or unreadable level counts as the current one.
    record.playerLvlWhenWeaponWon = stored && *stored < current ? *stored : current;
    return record;
}

WeaponGenerated baseRecordOf(WeaponModel model) {
    WeaponGenerated record;
    record.modelOfWeapon = model;
    if (GlobalVars.isSinglePlayer) {
        switch (GlobalVars.difficultyChoosed) {
        case 1: record.addBP_Multiplier = GlobalVars.BP_BASE_SP_EASY; break;
        case 2: record.addBP_Multiplier = GlobalVars.BP_BASE_SP_MED; break;
        case 3: record.addBP_Multiplier = GlobalVars.BP_BASE_SP_HARD; break;
        // Any other difficulty leaves the multiplier at 0.
        default: break;
        }
    } else {
        record.addBP_Multiplier = GlobalVars.BP_BASE_MP;
    }
    record.playerLvlWhenWeaponWon = 1;
    // The loop does not stop at a match, so the last base entry of the model fills the record.
    // With no entry the name stays empty and the category and kind keep their defaults.
    for (const WeaponVisualData* entry : AllWeaponsVisualData::generatedList(WeaponTier::Base)) {
        if (entry->modelOfTheWeapon != model) continue;
        record.uniqueName = entry->uniqueName;
        record.categoryOfWeapon = entry->categoryOfWeapon;
        record.subModelOfWeapon = entry->subModelOfTheWeapon;
        record.dropFactorChance = entry->chanceFactorToWinWeapon;
    }
    return record;
}

// Null when the tier has no such name; among entries of the same name the last one wins.
const WeaponVisualData* entryOf(WeaponTier tier, std::string_view uniqueName) {
    const WeaponVisualData* found = nullptr;
    for (const WeaponVisualData* entry : AllWeaponsVisualData::generatedList(tier))
        if (entry->uniqueName == uniqueName) found = entry;
    return found;
}

// Both numbers are cut to whole ones, and the place must fit the model's places as well as the
// material's layers. With 3 places, a sticker at x 2 can pass and one at x 3 cannot. A true result
// also promises that the catalogue exists, which stickerBonus and paintParts rely on.
bool isStickerValid(core::Vec2 sticker, std::size_t places) {
    const AllWeaponsVisualData* catalogue = AllWeaponsVisualData::Instance();
    const int place = static_cast<int>(sticker.x);
    const int number = static_cast<int>(sticker.y);
    return catalogue && place >= 0 &&
           static_cast<std::size_t>(place) < std::min(places, std::size_t{render::kStickerLayers}) && number >= 0 &&
           static_cast<std::size_t>(number) < catalogue->allWeaponStickersDataList.size();
}

// Each valid sticker adds its percentage, repeats included: 1.5 and 2 give 3.5.
float stickerBonus(const std::vector<core::Vec2>& stickers, std::size_t places) {
    float bonus = 0;
    for (const core::Vec2& sticker : stickers)
        if (isStickerValid(sticker, places))
            bonus += AllWeaponsVisualData::Instance()
                         ->allWeaponStickersDataList[static_cast<std::size_t>(sticker.y)]
                         .bpBonusPercent;
    return bonus;
}

// The object serves only to reach the world's graphics. Null comes back for an empty path or a
// world without graphics, and callers pass it on as no texture.
render::TexturePtr loadTexture(const scene::Object& anyObject, std::string_view path) {
    if (path.empty()) return nullptr;
    render::Graphics* graphics = anyObject.world().findSystem<render::Graphics>();
    return graphics ? graphics->textures().load(path) : nullptr;
}

// With no match all parts are hidden and chosen keeps its value, so the caller must give it a
// starting value. If two entries share the kind, both are shown and chosen is the later index.
void showKind(std::vector<ConnectSubmodelWeaponWithSceneObject>& kinds, SubWeaponModel kind, int& chosen) {
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        const bool shown = kinds[index].subModel == kind;
        if (shown) chosen = static_cast<int>(index);
        for (const core::Handle<scene::Object>& part : kinds[index].subModelOfWeapon3DParts)
            if (part) part->setActive(shown);
    }
}

// The pointer goes into the caller's vector and lasts only until that vector is resized.
ConnectSubmodelWeaponWithSceneObject* kindAt(std::vector<ConnectSubmodelWeaponWithSceneObject>& kinds, int chosen) {
    return chosen >= 0 && static_cast<std::size_t>(chosen) < kinds.size() ? &kinds[static_cast<std::size_t>(chosen)]
                                                                          : nullptr;
}

// An empty path takes the texture off; an attachable without a renderer is left as it is.
void setSkinTextureOnAttachable(scene::Object& attachable, std::string_view path) {
    if (render::Renderer* renderer = attachableRendererOf(attachable))
        renderer->material().setTexture(render::kMainTexture, loadTexture(attachable, path));
}

void dressAttachables(ConnectSubmodelWeaponWithSceneObject& kind, std::string_view combination,
                      const std::vector<AttachableWithSkinData>& skinTextures, Messages messages,
                      std::string_view fallback) {
    // Everything comes off first, so parts of an earlier combination cannot stay on, and an empty
    // combination ends with a bare weapon.
    for (const ConnectAttachableWeaponWithSceneObject& slot : kind.attachablesForWeapon) {
        if (!slot.attachable3D) continue;
        if (messages == Messages::Send) slot.attachable3D->send("deActivateAttachable");
        slot.attachable3D->setActive(false);
    }
    if (combination.empty()) return;
    const AllWeaponsVisualData* catalogue = AllWeaponsVisualData::Instance();
    if (!catalogue) return;
    for (const WeaponAttachablesCombination* entry : catalogue->AllWeaponsAttachablesCombinations) {
        if (entry->uniqueNameOfAttachableCombination != combination) continue;
        for (const WeaponAttachableData& data : entry->weaponsAttachablesDataList) {
            for (const ConnectAttachableWeaponWithSceneObject& slot : kind.attachablesForWeapon) {
                if (slot.attachableType != data.attachableType || !slot.attachable3D) continue;
                scene::Object& object = *slot.attachable3D;
                object.setActive(true);
                // Sent after the object is switched on, while the opposite message goes out before
                // it is switched off.
                if (messages == Messages::Send) object.send("activateAttachable");
                // The skin's own texture for this type comes first, then the catalogue's default,
                // then the caller's fallback. With none of them the attachable keeps the texture
                // it has. If the skin lists a type twice, the later texture stays.
                bool skinned = false;
                for (const AttachableWithSkinData& texture : skinTextures) {
                    if (texture.attachType != slot.attachableType) continue;
                    setSkinTextureOnAttachable(object, texture.attachTexturePath);
                    skinned = true;
                }
                if (skinned) continue;
                if (!data.attachableDefaultTexturePath.empty())
                    setSkinTextureOnAttachable(object, data.attachableDefaultTexturePath);
                else if (!fallback.empty())
                    setSkinTextureOnAttachable(object, fallback);
            }
        }
    }
}

void paintParts(ConnectSubmodelWeaponWithSceneObject& kind, const render::TexturePtr& skin,
                const std::vector<core::Vec2>& stickers, const std::vector<WeaponStikerData>& places) {
    struct Layer {
        std::size_t place;
        render::TexturePtr texture;
    };
    // Textures are loaded once here and shared by all the parts painted below.
    std::vector<Layer> layers;
    const AllWeaponsVisualData* catalogue = AllWeaponsVisualData::Instance();
    for (const core::Vec2& sticker : stickers) {
        // Checked against places.size(), which keeps the places lookups in paint within range;
        // with an empty places list no sticker is put on.
        if (!isStickerValid(sticker, places.size())) continue;
        const StickerData& data = catalogue->allWeaponStickersDataList[static_cast<std::size_t>(sticker.y)];
        if (!kind.subModelOfWeapon3DParts.empty() && kind.subModelOfWeapon3DParts.front())
            layers.push_back({static_cast<std::size_t>(sticker.x),
                              loadTexture(*kind.subModelOfWeapon3DParts.front(), data.PathToTextureImg)});
    }
    // The skin goes on the body; stickers may cross onto the kind's other parts, attachables aside.
    const auto paint = [&](scene::Object& part) {
        render::Renderer* renderer = rendererOf(part);
        if (!renderer) return;
        render::Material& material = renderer->material();
        if (const BodyPart* body = part.get<BodyPart>()) {
            material.setTexture(render::kMainTexture, skin);
            // Without a skin the body returns to its plain colour, so a white left by an earlier
            // skin does not stay.
            material.color = skin ? core::kWhite : body->plainColor;
        }
        // All layers are emptied before the new ones go on, or stickers of the record shown before
        // would remain. Of two stickers in one place, the later covers the earlier.
        for (std::size_t place = 0; place < render::kStickerLayers; ++place)
            material.setTexture(propertyOf(place), nullptr);
        for (const Layer& layer : layers) {
            const std::string property = propertyOf(layer.place);
            material.setTexture(property, layer.texture);
            material.setTextureOffset(property, places[layer.place].stickerOffsetOnWeapon);
            material.setTextureScale(property, places[layer.place].stickerTilingOnWeapon);
        }
    };
    if (kind.subModelOfWeapon3DParts.empty() || !kind.subModelOfWeapon3DParts.front()) return;
    scene::Object& holder = *kind.subModelOfWeapon3DParts.front();
    // Climbs from the part towards the holder, so a part deep under a mount counts as on it. The
    // holder's own name is not tested.
    const auto isOnMount = [&](const scene::Object& part) {
        for (const scene::Object* at = &part; at && at != &holder; at = at->parent())
            if (at->name().ends_with(kMountSuffix)) return true;
        return false;
    };
    // Only the tree under the kind's first part is painted, hidden parts included, so they look
    // right once they are shown.
    holder.walk(scene::Inactive::Include, [&](scene::Object& part) {
        if (!isOnMount(part)) paint(part);
        return true;
    });
}

} // namespace weapons::dressing
