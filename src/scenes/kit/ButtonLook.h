#pragma once

#include "platform/core/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

#include <vector>

// How a kit button looks as it is pressed or disabled: the background and the content (label and icon) change
// colour together. It follows the button by itself, and touches the graphics only when the state changes, so an idle
// screen stays unchanged and is not drawn again.
namespace scenes::kit {

struct ButtonColors {
    core::Color background;
    core::Color content;
};

struct ButtonStyle {
    ButtonColors normal;
    ButtonColors pressed;
    ButtonColors disabled;
};

class ButtonLook : public scene::Behaviour {
public:
    enum class State { Normal, Pressed, Disabled };

    void setStyle(const ButtonStyle& style);
    void setParts(ui::Selectable& control, ui::Graphic& background, const std::vector<ui::Graphic*>& content);

    // Content that the button gains later, such as a label set after it was made.
    void addContent(ui::Graphic& graphic);

    State state() const { return shown_; }

protected:
    void onEnable() override { apply(currentState()); }
    void onLateUpdate() override;

private:
    State currentState() const;
    void apply(State state);

    ButtonStyle style_;
    core::Handle<ui::Selectable> control_;
    core::Handle<ui::Graphic> background_;
    std::vector<core::Handle<ui::Graphic>> content_;
    State shown_ = State::Normal;
};

} // namespace scenes::kit
