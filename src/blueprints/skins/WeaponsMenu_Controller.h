#pragma once

#include "platform/scene/Behaviour.h"

#include <string>

// The weapons menu's two screens: the category screen, its entry, with a button for each object by category, and the
// skins screen with the browser. Choosing an object opens the browser on it; `activateCategoryMenu` goes back.
namespace blueprints::skins {

class SkinsScrollerController;

class WeaponsMenu_Controller : public scene::Behaviour {
public:
    std::string categoryChoosed = "pistol";
    std::string itemUniqueNameChoosed;
    core::Handle<scene::Object> ChooseCategoryMenu, ChooseSkinsMenu;
    core::Handle<SkinsScrollerController> browser; // Found at start when unset.

    void activateSkinsMenu();
    void activateCategoryMenu();
    bool isSkinsMenuShown() const;

protected:
    void onStart() override;

private:
    scene::Routine findBrowser();
};

// The category and object buttons of the category screen.
class WeaponsMenu_ChooseCategoryController : public scene::Behaviour {
public:
    core::Handle<WeaponsMenu_Controller> weaponsMenuControllerInst; // Found at start when unset.

    void categoryButtonClicked(std::string_view catName);
    void itemButtonClicked(std::string_view itemUniqueName);

protected:
    void onStart() override;

private:
    scene::Routine findMenu();
};

} // namespace blueprints::skins
