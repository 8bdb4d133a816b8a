#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

#include <array>
#include <string>

namespace ui {
class Button;
class Text;
} // namespace ui

// A bounded whole-number picker: a decrease and an increase button step the value by 1 within `numRange` (x lowest,
// y highest), and the text shows it. When it starts, the value becomes `defaultNum`; `setNumDirectly` sets both, so
// the order of the two does not matter.
namespace match {

class NumberSelectorComponent : public scene::Behaviour {
public:
    int defaultNum = 1;
    core::Vec2 numRange{1, 5};
    core::Handle<ui::Button> decreaseButton;
    core::Handle<ui::Button> increaseButton;
    core::Handle<ui::Text> numText;

    int modifiedNum() const { return value_; }
    void setNumDirectly(int num);
    void decreaseButtonClicked();
    void increaseButtonClicked();

protected:
    void onStart() override;
    virtual std::string shown(int value) const;

private:
    void show();
    int value_ = 1;
};

// The picker of the difficulty 1..3, shown as its word.
class ChangeDifficultyComponent : public NumberSelectorComponent {
public:
    ChangeDifficultyComponent() { numRange = {1, 3}; }
    std::array<std::string, 3> numToDifficulty{"easy", "medium", "hard"};

protected:
    std::string shown(int value) const override;
};

} // namespace match
