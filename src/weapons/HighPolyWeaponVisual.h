#pragma once

#include "platform/scene/Behaviour.h"
#include "weapons/WeaponData.h"

#include <optional>

namespace render {
class Renderer;
}

namespace weapons {

// One attachable part of a menu model: its kind, its object, and the scale the whole model takes while it is on
// (a long silencer makes a pistol shrink to stay in frame).
struct WeaponAttachTypeAnd3D {
    WeaponAttachableType attachType = WeaponAttachableType::Silencer;
    core::Handle<scene::Object> attachable3D;
    bool rescaleForThisAttachable = false;
    core::Vec3 rescaleSize{1, 1, 1};
};

// The weapon model of the menus: the inventory, the weapon editor, the case and reward popups. The menus enable the
// object of a record's model and dress it with `setVisualsOnWeapon`; the sticker editor previews a sticker in a place.
// Its pose and scale are taken when it is created, so that a rotation or a silencer's rescale never becomes the
// default; each enabling and disabling turns it back, and disabling also hides its attachables and restores the
// scale.
class HighPolyWeaponVisual : public scene::Behaviour {
public:
    WeaponModel modelOfWeapon = WeaponModel::Melee;
    SubWeaponModel subModelOfWeapon = SubWeaponModel::None;
    std::vector<WeaponAttachTypeAnd3D> attachablesOfWeapon;
    std::vector<core::Handle<render::Renderer>> meshRendOfWeapon;    // The body's renderers: skin and stickers.
    std::vector<core::Handle<render::Renderer>> stickerRendOfWeapon; // Other parts that stickers may cross.
    core::Quat rotationDefault;
    core::Vec3 defaultScale{1, 1, 1};
    std::vector<WeaponStikerData> wpnStickerData;
    std::optional<WeaponGenerated> weaponGeneratedCurrent;

    void setVisualsOnWeapon(const WeaponGenerated& weaponGeneratedInfo);
    void representStickerOnPosition(int stickerPos, int stickerNum);
    void setSkinTextureOnAttachable(scene::Object& attachGmObj, std::string_view textPath);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void setSticker(std::size_t place, int stickerNum);
    void clearSticker(std::size_t place);

    bool isPoseCaptured_ = false;
};

} // namespace weapons
