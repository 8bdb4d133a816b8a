/*
 * Looks for the hub once, at creation, and keeps one already given; the hint subscription then
 * follows enabling and disabling. Without a hub these steps do nothing, so no hints arrive.
 */
#include "platform/first_person/HudOverlayBase.h"

#include "platform/first_person/PlayerEventHub.h"
#include "platform/scene/Object.h"

namespace first_person {

void HudOverlayBase::onCreate() {
    if (!m_PlayerEventHandler) m_PlayerEventHandler = object().root().getInChildren<PlayerEventHub>();
}

void HudOverlayBase::onEnable() {
    if (m_PlayerEventHandler)
        m_PlayerEventHandler->HUDText.subscribe(this, [this](const std::string& text) { OnMessage_HUDText(text); });
}

void HudOverlayBase::onDisable() {
    if (m_PlayerEventHandler) m_PlayerEventHandler->unregister(this);
}

} // namespace first_person
