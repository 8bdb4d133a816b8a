#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

#include <string>

// A line of white text at the top left of the screen, over everything, for developers: the frame-time readout. Its
// size is 5% of the screen's height, whatever the canvases do.
namespace ui {

class DebugLabel : public scene::Behaviour {
public:
    const std::string& text() const { return text_; }
    void setText(std::string_view text);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::string text_;
};

} // namespace ui
