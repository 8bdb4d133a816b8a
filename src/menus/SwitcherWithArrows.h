#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

// A value between two arrows. Its label is the localized `defaultText` followed at once by the value: the number, or
// the entry of `valuesToStringArr` at the value as it stands (an empty entry, or a value past the list, leaves the
// label as it is). Each arrow steps by `stepToChange`, wrapping at the ends with `revertEndToStartValue`, and every
// step or attempt sends "switcherValueChanged" with `defaultText` to `notifyObjectOnChangeValue`.
namespace menus {

class SwitcherWithArrows : public scene::Behaviour {
public:
    core::Handle<ui::Text> valueTextField;
    int minValue = 0, maxValue = 10, startValue = 10, stepToChange = 1;
    std::string defaultText = "defaultText: ";
    core::Handle<ui::Button> decreaseButton, increaseButton;
    int currentValue = 0;
    bool revertEndToStartValue = false;
    std::vector<std::string> valuesToStringArr;
    core::Handle<scene::Object> notifyObjectOnChangeValue;

    void decreaseButtonClickedEv();
    void increaseButtonClickedEv();
    int getCurrentValue() const { return currentValue; }
    void setExactValue(int val);

protected:
    void onStart() override;

private:
    void display();
    void notify();
};

} // namespace menus
