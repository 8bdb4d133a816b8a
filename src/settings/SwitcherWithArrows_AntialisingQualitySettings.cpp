#include "settings/SwitcherWithArrows_AntialisingQualitySettings.h"

#include "settings/SettingsMenuController.h"
#include "state/GlobalVars.h"

#include <array>

namespace settings {

namespace {
constexpr std::array kSamples{0, 2, 4, 8};
constexpr std::array<std::string_view, 4> kNames{"Off", "X2", "X4", "X8"};

int storedSetting() { return static_cast<int>(state::GlobalVars.antialiasingSettings); }

} // namespace

const LevelSwitcher::Levels SwitcherWithArrows_AntialisingQualitySettings::kLevels{
    storedSetting, qualityToInt, left, right, SettingsMenuController::chooseAntiAliasing, label};

int SwitcherWithArrows_AntialisingQualitySettings::samplesAt(int position) {
    return position >= 1 && position <= 4 ? kSamples[static_cast<std::size_t>(position - 1)] : 0;
}

std::string SwitcherWithArrows_AntialisingQualitySettings::label(int setting) {
    // A stored value outside the names still reads as its number, so the label never claims a level it is not.
    const std::string name =
        setting >= 0 && setting < 4 ? std::string{kNames[static_cast<std::size_t>(setting)]} : std::to_string(setting);
    return "Antialising: " + name;
}

SwitcherWithArrows_AntialisingQualitySettings::SwitcherWithArrows_AntialisingQualitySettings()
    : LevelSwitcher(kLevels) {}

} // namespace settings
