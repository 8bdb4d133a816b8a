#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

// The header of the skins screen: the object's and the skin's names, which the browser writes, and the arrows that
// walk to the previous or next object, across categories.
namespace blueprints::skins {

class SkinsScrollerController;

class WeaponsMenu_ChangeWeapon : public scene::Behaviour {
public:
    core::Handle<ui::Text> ItemName_txt, SkinName_txt;
    core::Handle<SkinsScrollerController> SkinsScrollerControllerInst; // Found at start when unset.

    void selectNextWeapon();
    void selectPrevWeapon();

protected:
    void onStart() override;

private:
    scene::Routine findBrowser();
};

} // namespace blueprints::skins
