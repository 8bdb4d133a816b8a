/*
 * Each accepted text restarts one timer, from which the updates derive the line's opacity, so a
 * newer text replaces the old one at once.
 */
#include "scenes/match/hud/HudNotice.h"

#include "platform/first_person/GlobalEventBus.h"
#include "platform/scene/Object.h"

#include <algorithm>

namespace scenes::match::hud {

void HudNotice::onEnable() {
    first_person::GlobalEventBus::subscribe<scene::Object*, std::string>(
        "HUDText", this, [this](scene::Object* recipient, const std::string& text) {
            // A null recipient passes this filter, so its text shows here too.
            if (text.empty() || !player || (recipient && &recipient->root() != &player->root())) return;
            show(text);
        });
    if (line) line->setText("");
}

void HudNotice::onDisable() { first_person::GlobalEventBus::unsubscribe("HUDText", this); }

void HudNotice::show(const std::string& text) {
    if (!line) return;
    line->setRichText(false);
    line->setText(text);
    line->setColor(line->color().withAlpha(1));
    shownFor_ = 0;
    showing_ = true;
}

void HudNotice::onUpdate() {
    if (!showing_ || !line) return;
    shownFor_ += time().delta();
    // With the defaults, 2.75 s gives (2.75 - 2.5) / 0.5 = 0.5, half faded; the floor keeps a zero
    // fadeSeconds from dividing by zero.
    const float fade = std::clamp((shownFor_ - showSeconds) / std::max(fadeSeconds, 1e-3f), 0.0f, 1.0f);
    line->setColor(line->color().withAlpha(1 - fade));
    if (fade >= 1) {
        line->setText("");
        showing_ = false;
    }
}

} // namespace scenes::match::hud
