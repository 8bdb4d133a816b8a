#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

#include <string>

// The line over the middle of the HUD where pick-ups and the like speak to the player ("Picked up 30 AK47 rounds."):
// it hears the global "HUDText" (recipient, text), shows the text of a recipient within the player's object for a few
// seconds and then fades it out. The text is shown literally, never as markup.
namespace scenes::match::hud {

class HudNotice : public scene::Behaviour {
public:
    core::Handle<scene::Object> player;
    core::Handle<ui::Text> line;
    float showSeconds = 2.5f;
    float fadeSeconds = 0.5f;

    void show(const std::string& text);

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    float shownFor_ = 0;
    bool showing_ = false;
};

} // namespace scenes::match::hud
