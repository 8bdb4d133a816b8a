/*
 * Looks through the content's direct children on every late update, and once in setParts, so
 * entries may come, go or be switched off without telling this class.
 */
#include "scenes/kit/EmptyListMessage.h"

#include <algorithm>

namespace scenes::kit {

void EmptyListMessage::setParts(scene::Object& content, ui::Text& message) {
    content_ = &content;
    message_ = &message;
    onLateUpdate();
}

void EmptyListMessage::onLateUpdate() {
    const scene::Object* content = content_;
    ui::Text* message = message_;
    if (!content || !message) return;
    const bool empty =
        std::ranges::none_of(content->children(), [](const scene::Object* child) { return child->isActiveSelf(); });
    if (message->object().isActiveSelf() != empty) message->object().setActive(empty);
}

} // namespace scenes::kit
