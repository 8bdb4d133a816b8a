#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"

#include <string>

namespace menus {

// A button that opens a web link, and can remember that the player followed it: after an opening with focus
// detection, the player's return to the game records the link's name (once per opening) and shows its check mark.
// A button without an address hides itself.
class openURL_Script : public scene::Behaviour {
public:
    std::string nameOfWebsite;
    std::string urlOfWebsite;
    bool isWithCheckBox = false;
    core::Handle<ui::Image> checkBoxImage;
    bool detectingFocusOnApp = false;

    void openURL();
    void openURLwithDetectingFocus();

protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

private:
    void focusChanged(bool hasFocus);
};

} // namespace menus
