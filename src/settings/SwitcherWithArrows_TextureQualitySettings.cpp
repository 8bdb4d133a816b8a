/*
 * Supplies the texture quality's names and stored value to `LevelSwitcher`, which gets its
 * behaviour through the function table `kLevels`.
 */
#include "settings/SwitcherWithArrows_TextureQualitySettings.h"

#include "settings/SettingsMenuController.h"
#include "state/GlobalVars.h"

#include <array>

namespace settings {

namespace {
// Indexed by setting, not by position: Low is setting 0 but position 3.
constexpr std::array<std::string_view, 4> kNames{"Low", "Medium", "High", "Ultra"};

int storedSetting() { return static_cast<int>(state::GlobalVars.qualitySettings); }

} // namespace

// `left` and `right` have the same signature, so swapping them would compile and reverse the
// arrows.
const LevelSwitcher::Levels SwitcherWithArrows_TextureQualitySettings::kLevels{
    storedSetting, qualityToInt, left, right, SettingsMenuController::chooseTextureQuality, label};

// Setting 2 gives "Texture Quality: High"; 7 has no name and gives "Texture Quality: 7".
std::string SwitcherWithArrows_TextureQualitySettings::label(int setting) {
    const std::string name =
        setting >= 0 && setting < 4 ? std::string{kNames[static_cast<std::size_t>(setting)]} : std::to_string(setting);
    return "Texture Quality: " + name;
}

SwitcherWithArrows_TextureQualitySettings::SwitcherWithArrows_TextureQualitySettings() : LevelSwitcher(kLevels) {}

} // namespace settings
