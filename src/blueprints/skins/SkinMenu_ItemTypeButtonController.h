#pragma once

#include "platform/scene/Behaviour.h"

#include <string>

// A category button of the skins screen: it shows the category's first object in the browser.
namespace blueprints::skins {

class SkinsScrollerController;

class SkinMenu_ItemTypeButtonController : public scene::Behaviour {
public:
    std::string categoryName;                                          // One of the browser's seven category names.
    std::string firstItemUniqueName;                                   // The object to show.
    core::Handle<SkinsScrollerController> SkinsScrollerControllerInst; // Found at start when unset.

    void buttonClicked();

protected:
    void onStart() override;

private:
    scene::Routine findBrowser();
};

} // namespace blueprints::skins
