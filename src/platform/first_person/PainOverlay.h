#pragma once

#include "platform/core/Color.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"

#include <functional>

// The red of being hurt, over the whole screen: each hit the hub's `HUDDamageFlash` reports reddens the screen's edges
// by its damage, which fades away; a flash of none clears it. While the player is dead the death picture lies over it
// in the splat colour, unless `hidesDeathPicture` says otherwise (a spectator who chose to watch).
//
// It sits on a full-screen UI object; its two images are made as children when it is created.
namespace first_person {

class PlayerEventHub;

class PainOverlay : public scene::Behaviour {
public:
    core::Handle<PlayerEventHub> player;
    core::Color flashColor = core::Color::fromHex(0xFF4A4A);
    float flashPerDamage = 1.6f; // Strength added by a hit of full health.
    float fadeSeconds = 0.8f;    // From full strength to nothing.
    render::Sprite deathTexture;
    core::Color splatColor{0.55f, 0.05f, 0.05f, 0.55f};
    std::function<bool()> hidesDeathPicture;

    float strength() const { return strength_; }

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

private:
    core::Handle<scene::Object> flash_;
    core::Handle<scene::Object> death_;
    float strength_ = 0;
};

} // namespace first_person
