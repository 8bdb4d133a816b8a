#pragma once

#include "settings/LevelSwitcher.h"

#include <string>

// The arrows of the anti-aliasing level. Positions 1..4 are Off, X2, X4, X8; both arrows wrap around. It starts at the
// stored level without applying it; each arrow stores the new level, applies its sample count to the renderer at once
// and rewrites the label. A stored value outside the levels starts at Off while the label still names it.
namespace settings {

class SwitcherWithArrows_AntialisingQualitySettings : public LevelSwitcher {
public:
    SwitcherWithArrows_AntialisingQualitySettings();

    // Setting to position: 1..3 give value + 1, anything else 1 (Off).
    static int qualityToInt(int qualityVal) { return qualityVal >= 1 && qualityVal <= 3 ? qualityVal + 1 : 1; }
    // Position to setting: 2..4 give value - 1, anything else 0 (Off).
    static int intToQuality(int intVal) { return intVal >= 2 && intVal <= 4 ? intVal - 1 : 0; }
    static int samplesAt(int position);
    static int right(int position) { return position >= 4 ? 1 : position + 1; }
    static int left(int position) { return position <= 1 ? 4 : position - 1; }
    static std::string label(int setting);

private:
    static const Levels kLevels;
};

} // namespace settings
