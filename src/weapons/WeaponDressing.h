#pragma once

#include "platform/render/Texture.h"
#include "weapons/ConnectSubmodelWeaponWithSceneObject.h"

#include <optional>
#include <string_view>
#include <vector>

namespace scene {
class Object;
}

// What the four dressers of a weapon model share: reading a record the way a dresser does, finding its catalogue
// entry, showing one kind, the attachables of a combination, and the skin and stickers on the kind's parts. The
// dressers differ only in where the record comes from and in what they fall back on, which they pass in.
namespace weapons::dressing {

// A weapon record read for dressing: as `readWeaponURL`, except that the level when won is the player's current
// battle-point level unless the record's own is lower. A name without a tier marker is looked up among the Base
// entries. Defaults for a text of no parts.
WeaponGenerated readRecord(std::string_view weaponURL);

// The record of a model's base weapon: its last Base entry, a multiplier by the match's difficulty, level 1. The
// catalogue's defaults (no name, kind None) when the model has no Base entry.
WeaponGenerated baseRecordOf(WeaponModel model);

// The entry of that tier with that name, the last equal one; null for none.
const WeaponVisualData* entryOf(WeaponTier tier, std::string_view uniqueName);

// The stickers of a record that can be drawn on an entry with `places` sticker places: each place below the count of
// places (and the four layers), each number one of the sticker catalogue. The others are kept on the weapon but
// neither drawn nor counted.
bool isStickerValid(core::Vec2 sticker, std::size_t places);
float stickerBonus(const std::vector<core::Vec2>& stickers, std::size_t places);

// Null without a path, a recipe for it, or a renderer in the world.
render::TexturePtr loadTexture(const scene::Object& anyObject, std::string_view path);

// Shows the entries of `kind` and hides the others; the last match becomes `chosen`, which no match leaves as it is.
void showKind(std::vector<ConnectSubmodelWeaponWithSceneObject>& kinds, SubWeaponModel kind, int& chosen);

// The chosen kind, or null when `chosen` is no position of the list.
ConnectSubmodelWeaponWithSceneObject* kindAt(std::vector<ConnectSubmodelWeaponWithSceneObject>& kinds, int chosen);

enum class Messages { Send, None };

// Hides every attachable of the kind, then shows those of the combination with the skin's texture for them, else the
// combination's default, else `fallback` (a path, possibly empty). The first-person weapon tells each attachable
// with "deActivateAttachable" and "activateAttachable".
void dressAttachables(ConnectSubmodelWeaponWithSceneObject& kind, std::string_view combination,
                      const std::vector<AttachableWithSkinData>& skinTextures, Messages messages,
                      std::string_view fallback = {});

// "_MainTex" of the attachable's own renderer (or its first part's) becomes what loads from the path, nothing
// included.
void setSkinTextureOnAttachable(scene::Object& attachable, std::string_view path);

// Every part of the kind: "_MainTex" = the skin and all four sticker layers cleared; then each drawable sticker on
// its place's layer with that place's offset and tiling.
void paintParts(ConnectSubmodelWeaponWithSceneObject& kind, const render::TexturePtr& skin,
                const std::vector<core::Vec2>& stickers, const std::vector<WeaponStikerData>& places);

} // namespace weapons::dressing
