#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

#include <string>

namespace render {
class Graphics;
}

// The arrows of a graphics level: a position that the two arrows step with wrap-around. It starts at the position of
// the stored setting without applying it; each step stores the setting of the new position, applies it to the
// renderer, if there is one, and rewrites the label. What the positions mean is the level's own `Levels`.
namespace settings {

class LevelSwitcher : public scene::Behaviour {
public:
    struct Levels {
        int (*storedSetting)();
        int (*qualityToInt)(int setting);                        // Setting to position.
        int (*left)(int position);                               // The left arrow's next position.
        int (*right)(int position);                              // The right arrow's next position.
        int (*choose)(render::Graphics* graphics, int position); // Stores and applies; gives the setting stored.
        std::string (*label)(int setting);
    };

    core::Handle<ui::Text> labelTextField;
    int currentQualityNum = 0;

    void leftButtonClicked() { moveTo(levels_.left(currentQualityNum)); }
    void rightButtonClicked() { moveTo(levels_.right(currentQualityNum)); }

protected:
    explicit LevelSwitcher(const Levels& levels) : levels_(levels) {}
    void onStart() override;

private:
    void moveTo(int position);

    const Levels& levels_;
};

} // namespace settings
