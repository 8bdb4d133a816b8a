#pragma once

#include "settings/LevelSwitcher.h"

#include <string>

// The arrows of texture quality. Position 0..3 is the number of halvings of every texture, so Ultra is 0 and Low is 3;
// the left arrow lowers the quality and the right one raises it, both wrapping around. It starts at the stored level
// without applying it; each arrow stores the new level, applies it to the renderer at once and rewrites the label.
namespace settings {

class SwitcherWithArrows_TextureQualitySettings : public LevelSwitcher {
public:
    SwitcherWithArrows_TextureQualitySettings();

    // Setting to position: 0..3 give 3 - value, anything else 0 (Ultra).
    static int qualityToInt(int qualityVal) { return qualityVal >= 0 && qualityVal <= 3 ? 3 - qualityVal : 0; }
    // Position to setting: 0..3 give 3 - value, anything else 3 (Ultra).
    static int intToQuality(int intVal) { return intVal >= 0 && intVal <= 3 ? 3 - intVal : 3; }
    static int left(int position) { return position + 1 >= 4 ? 0 : position + 1; }
    static int right(int position) { return position - 1 < 0 ? 3 : position - 1; }
    static std::string label(int setting);

private:
    static const Levels kLevels;
};

} // namespace settings
