/*
 * Lists the label with the UI system while it is enabled.
 */
#include "platform/ui/DebugLabel.h"

#include "platform/scene/World.h"
#include "platform/ui/UiSystem.h"

namespace ui {

void DebugLabel::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    // A label that is not showing just stores its text; `onEnable` adds it to the system later.
    if (hasObject() && isActiveAndEnabled()) world().system<UiSystem>().debugLabelsChanged();
}

void DebugLabel::onEnable() {
    if (UiSystem* system = world().findSystem<UiSystem>()) system->addDebugLabel(*this);
}

void DebugLabel::onDisable() {
    if (UiSystem* system = world().findSystem<UiSystem>()) system->removeDebugLabel(*this);
}

} // namespace ui
