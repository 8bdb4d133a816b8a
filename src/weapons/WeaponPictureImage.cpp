/*
 * Keeps a callback that fetches a sprite and runs it whenever the object is enabled; disabling
 * clears the image but keeps the callback, so the next enabling asks for the picture anew.
 */
#include "weapons/WeaponPictureImage.h"

#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "weapons/WeaponPictures.h"

namespace weapons {

void WeaponPictureImage::show(Picture picture) {
    picture_ = std::move(picture);
    if (isActiveAndEnabled()) apply();
}

void WeaponPictureImage::onEnable() { apply(); }

void WeaponPictureImage::onDisable() {
    if (auto* image = object().get<ui::Image>()) image->setSprite({});
}

void WeaponPictureImage::apply() {
    auto* image = object().get<ui::Image>();
    if (!image) return;
    image->setSprite(picture_ ? picture_(WeaponPictures::of(world())) : render::Sprite{});
}

} // namespace weapons
