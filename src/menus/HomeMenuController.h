#pragma once

#include "platform/scene/Behaviour.h"

// The home page's stage: while the page is shown the player models stand, the promotion's model while a promotion is
// in force and the normal one otherwise.
namespace menus {

class HomeMenuController : public scene::Behaviour {
public:
    core::Handle<scene::Object> PlayerModelsHolder, normalPlayerModel, inPromotionPlayerModel;

    void promotionHasChanged();

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace menus
