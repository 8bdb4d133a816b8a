#pragma once

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// The sentence that says why a list is empty ("No weapons of this kind yet: open a case to win one."), shown while
// the list's content has no active entry and hidden as soon as it has one.
namespace scenes::kit {

class EmptyListMessage : public scene::Behaviour {
public:
    void setParts(scene::Object& content, ui::Text& message);

protected:
    void onLateUpdate() override;

private:
    core::Handle<scene::Object> content_;
    core::Handle<ui::Text> message_;
};

} // namespace scenes::kit
