#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace inventory {

class EditWeaponMenuController;

// A sticker place of the edit menu: its number from 1, the sticker on it, and the chosen look (child 1) or the normal
// one (child 0). A tap chooses the place.
class StickerSlotController : public scene::Behaviour {
public:
    core::Handle<ui::Text> slotNumText;
    core::Handle<ui::Image> stickerImage;
    int slotNumber = 0;
    bool _isSlotEmpty = true;
    int stickerInSlotNumber = 0;
    bool _isSelectedSlot = false;
    core::Handle<EditWeaponMenuController> EditWeaponMenuControllerInstance;

    void createStickerSlotButton(int slotNum, EditWeaponMenuController& menu, bool isSlotEmpty, int stickerInSlotNum,
                                 bool isSelectedSlot);
    void slotClicked();
};

} // namespace inventory
