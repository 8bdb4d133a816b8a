#pragma once

#include "platform/scene/Behaviour.h"

#include <string>
#include <vector>

namespace render {
class Renderer;
}

namespace weapons {

// Puts a skin from the name-based tables on a weapon object: the skin of a pistol or heavy weapon the player picked
// up with a skin, else the player's selected skin for the weapon. A pick-up object that shows a picked-up skin goes
// back to the player's own skin as soon as the picked-up skin changes. Beside a first-person dresser it shows only over
// the base look: a weapon record the player holds keeps its own skin. A skin name that cannot be applied (a bad
// number, too few pieces, a weapon without a table) leaves the look as it is.
class SetSkinOnGun : public scene::Behaviour {
public:
    std::string uniqueNameOfWeapon; // A key of the tables, such as "Glock".
    bool canWeaponBePicked = false;
    bool isWeaponPistol = false;

    void setYouOwnSkin();

    // Whether the skin showed.
    bool applySkinName(std::string_view skinName);

    // The renderers that a skin goes to: the object's own, or else those of the weapon body parts below it.
    static std::vector<render::Renderer*> skinRenderersOf(const scene::Object& object);

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace weapons
