#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>

// A card of one attachable of a shown weapon: its picture and its name.
namespace rewards::cases {

class WeaponAttachableCardController : public scene::Behaviour {
public:
    core::Handle<ui::Text> attachableNameText;
    std::function<void(const std::string& sprite)> showPicture; // The template's picture slot.

    void createTheCard(const std::string& attachableSpriteImg, const std::string& displayName) {
        if (attachableNameText) attachableNameText->setText(displayName);
        if (showPicture) showPicture(attachableSpriteImg);
    }
};

} // namespace rewards::cases
