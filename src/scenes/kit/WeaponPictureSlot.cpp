/*
 * Returns the slot on the parent's child named "WeaponPicture", or builds that child when it or
 * its slot component is not there.
 */
#include "scenes/kit/WeaponPictureSlot.h"

#include "scenes/kit/Parts.h"

namespace scenes::kit {

weapons::WeaponPictureImage& weaponPictureSlot(scene::Object& parent, ui::Padding insets) {
    if (scene::Object* found = parent.findChild("WeaponPicture"))
        if (auto* slot = found->get<weapons::WeaponPictureImage>()) return *slot;
    scene::Object& holder = uiObject(parent, "WeaponPicture");
    fill(holder, insets);
    // First among its siblings, the picture is drawn before them and so lies behind them.
    holder.setSiblingIndex(0);
    auto& image = holder.add<ui::Image>();
    image.setPreservesAspect(true);
    image.setPointerTarget(false);
    return holder.add<weapons::WeaponPictureImage>();
}

} // namespace scenes::kit
