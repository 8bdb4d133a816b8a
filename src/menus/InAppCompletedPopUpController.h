#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string_view>

namespace menus {

// The popup for a completed purchase: a header, a description (by default the amount with group separators) and a
// coin or a diamond icon.
class InAppCompletedPopUpController : public scene::Behaviour {
public:
    core::Handle<ui::Text> headerMessage;
    core::Handle<ui::Text> descriptionMessage;
    core::Handle<scene::Object> coinIconInst;
    core::Handle<scene::Object> diamondsIconInst;

    void showPopUp(std::string_view header, int amount, std::optional<std::string_view> description, bool diamonds);
    void close();
};

} // namespace menus
