#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"

#include <string>

namespace blueprints {
class BlueprintDataClass;
}

// The marks on one object's button of the weapons menu: a bar of the share of its skins' copies collected (green once
// all are), a badge while one of its completed skins waits to be looked at, and an icon while one of its skins is
// being crafted. An object's blueprints are those whose names contain the object's name. They are worked out once,
// each time the button starts, from the catalogue and the player's lists.
namespace blueprints::skins {

class WeaponButton_CheckForNewSkin : public scene::Behaviour {
public:
    core::Handle<scene::Object> exclamationMarkInst;
    core::Handle<scene::Object> craftingThisWeaponIcon;
    std::string nameOfWeapon;
    core::Handle<ui::Image> fillBarImage;
    int skinsWon = 0;
    int totalSkinsToWin = 0;
    core::Handle<BlueprintDataClass> blueprintDataClassInst;

    // Collected over needed; 0 when nothing is needed, so that an object without blueprints fills nothing.
    float calculatePercentageOfSkinsWon();

protected:
    void onEnable() override;

private:
    scene::Routine checkOnceFound();
};

} // namespace blueprints::skins
