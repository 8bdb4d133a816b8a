#pragma once

#include "platform/scene/Behaviour.h"

#include <string>
#include <vector>

namespace menus {
class SideBarMenuController;
}

// A grid of won stickers, one card each; its buttons lead to the weapons page or back to the page in view.
namespace rewards::popups {

class WinStickersMenuController : public scene::Behaviour {
public:
    core::Handle<scene::Object> stickersGridInst;
    std::string stickerCardPrefab;
    core::Handle<menus::SideBarMenuController> SideBarMenuControllerInst;

    static constexpr int kWeaponsPage = 4;

    void stickersWon(const std::vector<int>& stickersWonList);
    void openWeaponsMenu();
    void closeButtonClicked();
};

} // namespace rewards::popups
