#pragma once

#include "platform/scene/Registry.h"

#include <string_view>

// The templates of the reward reveals and the daily popups: the rays-and-message effect, the 3D case-and-key popup,
// the daily reward, the mission-done notice and the collect-or-boost choice.
namespace scenes::popups {

inline constexpr std::string_view kWinEffect = "Prefabs/PopUpMenus/WinEffect";
inline constexpr std::string_view kWinItemMenu = "Prefabs/PopUpMenus/WinItemMenu";
inline constexpr std::string_view kBoostMissionPopUp = "Prefabs/PopUpMenus/BoostMissionPopUp";

void registerRewardPopups(scene::Registry& registry);

} // namespace scenes::popups
