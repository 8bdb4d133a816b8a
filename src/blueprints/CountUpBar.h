#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

// The collection bar of a blueprint card after copies arrive: the bar grows from the count before to the count after
// over a second, and the counter beside it ("2/5") counts up with it. The bar never goes past full, so the animation
// always ends; nothing is needed fills nothing. `finish` jumps to the end.
namespace blueprints {

class CountUpBar : public scene::Behaviour {
public:
    static constexpr float kSeconds = 1.0f;

    core::Handle<ui::Image> fill;
    core::Handle<ui::Text> counter;
    std::string finishedText; // Shown at the end when the blueprint is complete, if not empty.

    // Starts after `delay` seconds.
    void run(int before, int added, int total, float delay = 0);
    void finish();
    bool isFinished() const { return finished_; }

protected:
    void onUpdate() override;

private:
    void show(float share, int count);

    int before_ = 0, added_ = 0, total_ = 0;
    float elapsed_ = 0, delay_ = 0;
    bool finished_ = true;
};

} // namespace blueprints
