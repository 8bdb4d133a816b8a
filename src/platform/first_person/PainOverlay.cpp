/*
 * Draws two full-screen pictures over the game: a tinted flash driven by one strength from 0 to 1,
 * and a death picture. Hits reported by the hub raise the strength; onLateUpdate lowers it with
 * time and applies it as the flash's opacity. Whether the death picture shows is not stored but
 * worked out afresh each frame.
 */
#include "platform/first_person/PainOverlay.h"

#include "platform/first_person/PlayerEventHub.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace first_person {
namespace {

// Clear in the middle, which belongs to the fight, and reddest at the corners.
render::TexturePtr vignette() {
    static const render::TexturePtr texture =
        std::make_shared<render::Texture>(core::IVec2{128, 128}, [](render::Image& image) {
            for (int y = 0; y < 128; ++y) {
                for (int x = 0; x < 128; ++x) {
                    // Pixel centres map to -1..1 on each axis. Alpha is 0 up to 0.55 from the
                    // centre and 1 from 1.3 on; at the middle of a side, about 0.99 out, it is
                    // near 0.35.
                    const core::Vec2 at{(x + 0.5f) / 64 - 1, (y + 0.5f) / 64 - 1};
                    const float edge = core::clamp01((glm::length(at) - 0.55f) / 0.75f);
                    image.at(x, y) = render::Pixel::from(core::Color{1, 1, 1, edge * edge});
                }
            }
        });
    return texture;
}

scene::Object& fullScreenImage(scene::Object& parent, std::string_view name) {
    scene::Object& object = parent.addChild(name);
    object.add<ui::RectTransform>().fillParent();
    object.add<ui::Image>().setPointerTarget(false);
    object.setActive(false);
    return object;
}

} // namespace

void PainOverlay::onCreate() {
    flash_ = fullScreenImage(object(), "PainFlash");
    flash_->get<ui::Image>()->setSprite({vignette()});
    death_ = fullScreenImage(object(), "DeathPicture");
}

void PainOverlay::onEnable() {
    if (!player) player = world().find<PlayerEventHub>();
    if (!player) return;
    player->HUDDamageFlash.subscribe(this, [this](const std::optional<DamageFlash>& hit) {
        // Damage of 0.25 adds 0.4 at the default rate, and a third such hit in quick succession is
        // cut off at 1. Negative damage adds nothing.
        strength_ = hit ? std::min(strength_ + std::max(hit->damage, 0.0f) * flashPerDamage, 1.0f) : 0;
    });
}

void PainOverlay::onDisable() {
    if (player) player->HUDDamageFlash.unsubscribe(this);
}

void PainOverlay::onLateUpdate() {
    // With fadeSeconds at 0 or below the flash does not fade and stays until a message of none
    // clears it.
    if (fadeSeconds > 0) strength_ = std::max(strength_ - time().delta() / fadeSeconds, 0.0f);
    if (flash_) {
        flash_->setActive(strength_ > 0);
        core::Color color = flashColor;
        color.a = strength_;
        flash_->get<ui::Image>()->setColor(color);
    }
    if (death_) {
        const bool dead = player && player->Dead.isActive();
        const bool shown = deathTexture && dead && splatColor.a > 0 && !(hidesDeathPicture && hidesDeathPicture());
        death_->setActive(shown);
        if (shown) {
            auto* image = death_->get<ui::Image>();
            image->setSprite(deathTexture);
            image->setColor(splatColor);
        }
    }
}

} // namespace first_person
