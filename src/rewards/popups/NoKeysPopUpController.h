#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

// A one-line information popup; a menu that shows it may write its text first, and hiding it brings back the text
// about keys.
namespace rewards::popups {

class NoKeysPopUpController : public scene::Behaviour {
public:
    core::Handle<ui::Text> info_txt;

    static constexpr std::string_view kDefaultText = "You need a key to open the case!";

    void setInfoTxt(std::string_view str) {
        if (info_txt) info_txt->setText(str);
    }

protected:
    void onDisable() override { setInfoTxt(kDefaultText); }
};

} // namespace rewards::popups
