#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace inventory {

class EditWeaponMenuController;

// One sticker of the catalogue: its picture, its battle-point bonus and, in the edit menu, how many the player owns
// (green above 0, red at 0: every sticker stays listed), or "+1" in a reward. In the edit menu a tap selects it, and a
// tap on the selected card unselects it.
class StickerCardController_EditWeaponMenu : public scene::Behaviour {
public:
    core::Handle<ui::Image> stickerBackground, stickerImage;
    core::Handle<ui::Text> stickerBPbonus, stickerNumber;
    core::Color selectedColor{1, 0.69f, 0.125f, 1};
    core::Color normalColor{1, 1, 1, 1};
    int numInStickerArr = -1;
    core::Handle<EditWeaponMenuController> EditWeaponMenuControllerInstance;
    bool isStickerSelected = false;

    static constexpr core::Color kOwnedColor{0, 1, 0, 1};
    static constexpr core::Color kNoneColor{1, 0, 0, 1};

    void createSticker(int numInStickArr, EditWeaponMenuController* menu);
    void stickerSelected();
    void unSelectSticker();
};

} // namespace inventory
