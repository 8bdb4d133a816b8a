#pragma once

#include "platform/ui/Text.h"

#include <string>

// A label that counts down to zero in real seconds, so that it keeps time while the game is paused: "03:59:12" above
// an hour, "04:05" below it, and the finished text at zero. The text changes only when the whole second shown changes.
namespace scenes::kit {

class CountdownLabel : public scene::Behaviour {
public:
    void setLabel(ui::Text& label, std::string prefix, std::string finishedText);
    void setRemaining(float seconds);
    float remaining() const { return remaining_; }

    static std::string clockText(int seconds);

protected:
    void onUpdate() override;

private:
    void show();

    core::Handle<ui::Text> label_;
    std::string prefix_;
    std::string finishedText_;
    float remaining_ = 0;
    int shownSeconds_ = -1;
    bool finished_ = true;
};

} // namespace scenes::kit
