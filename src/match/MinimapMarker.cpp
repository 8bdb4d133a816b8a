/*
 * Drives one dot through its life: finding the minimap, creating the image, reading the side,
 * reporting to the minimap and colouring the result. The marker owns its image, while
 * MinimapCanvas::checkIn() decides on visibility and place through the small setters here. In
 * onUpdate() the order matters: readSide() supplies the team and death that checkIn() judges, and
 * tint() runs last so that its colour stands.
 */
#include "match/MinimapMarker.h"

#include "match/GlobalFindObjects.h"
#include "match/KillFeedNameMarkup.h"
#include "match/MinimapCanvas.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace match {

// Looks the canvas up anew, but makes an image only if there is a marker group and no image yet,
// so it can be called again until it succeeds. The dot starts hidden, and checkIn() shows it.
void MinimapMarker::assingController() {
    scene::Object* minimap = GlobalFindObjects::minimapInst.get();
    canvas = minimap ? minimap->get<MinimapCanvas>() : nullptr;
    if (!canvas || !canvas->markerGroup || markerImage) return;
    scene::Object& dot = world().create("Marker", canvas->markerGroup.get());
    auto& rect = dot.add<ui::RectTransform>();
    rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.setSizeDelta({markerSize, markerSize});
    dot.setLocalScale({1, 1, 1});
    auto& image = dot.add<ui::Image>();
    image.setSprite(sprite);
    image.setColor(allyColor);
    markerImage = &image;
    dot.setActive(false);
}

// The side is recorded even without an image or when dead; tint() then picks the matching colour,
// the dead ones included.
void MinimapMarker::assignEnemyOrAllySprite(bool enemy) {
    isEnemy = enemy;
    if (!markerImage || isDead) return;
    markerImage->setColor(enemy ? enemyColor : allyColor);
}

void MinimapMarker::show() {
    if (markerImage) markerImage->object().setActive(true);
}

void MinimapMarker::hide() {
    if (markerImage) markerImage->object().setActive(false);
}

bool MinimapMarker::isVisible() const { return markerImage && markerImage->object().isActive(); }

core::Vec3 MinimapMarker::getPosition() const { return object().position(); }

void MinimapMarker::setLocalPos(core::Vec2 position) {
    if (markerImage)
        if (auto* rect = markerImage->object().get<ui::RectTransform>()) rect->setAnchoredPosition(position);
}

void MinimapMarker::setOpacity(float opacity) {
    if (markerImage) markerImage->setColor(markerImage->color().withAlpha(opacity));
}

// An untagged root leaves team at its last value, so a dead participant still counts as ally or
// enemy.
void MinimapMarker::readSide() {
    const int side = KillFeedNameMarkup::sideOfTag(object().root().tag());
    isDead = side == 0;
    if (side != 0) team = side;
}

void MinimapMarker::tint() {
    if (!markerImage) return;
    if (isDead) {
        // The dot hides on the frame the count reaches deadFrames, the 300th by default. From then
        // on hasFaded() makes checkIn() keep it hidden, until a team tag returns and the count
        // restarts.
        if (++framesSinceDeath >= deadFrames) return hide();
        markerImage->setColor(isEnemy ? deadEnemyColor : deadAllyColor);
        return;
    }
    framesSinceDeath = 0;
    markerImage->setColor(isEnemy ? enemyColor : allyColor);
}

void MinimapMarker::onUpdate() {
    if (!GlobalFindObjects::minimapInst) return;
    if (!canvas) {
        assingController();
        if (!canvas) return;
    }
    readSide();
    // Markers that are not players stop here after one check-in, so they are neither placed again
    // nor tinted.
    if (!isPlayer) {
        if (checkedIn) return;
        canvas->checkIn(*this);
        checkedIn = true;
        if (!markerImage) assingController();
        return;
    }
    canvas->checkIn(*this);
    if (!markerImage) {
        assingController();
        return;
    }
    markerImage->object().setLocalEulerAngles({});
    tint();
    // Spotting wears off after spottedFrames updates, 120 by default; the next checkIn() then
    // hides the enemy again.
    if (isEnemy && isSpotted && ++framesSinceSpotted >= spottedFrames) {
        framesSinceSpotted = 0;
        isSpotted = false;
    }
}

void MinimapMarker::onDestroy() {
    if (markerImage) markerImage->object().destroy();
}

} // namespace match
