#pragma once

#include <string_view>

// The scenes and templates that the start-up and menu code loads by name.
namespace menus {

inline constexpr std::string_view kSplashScreenMenu = "SplashScreenMenu";
inline constexpr std::string_view kMainMenu = "MainMenu";
inline constexpr std::string_view kLoadingMenu = "LoadingMenu";
inline constexpr std::string_view kLoadingMainMenu = "LoadingMainMenu";
inline constexpr std::string_view kOnlineStartScene = "MP_Start_Mobile_Menu";
inline constexpr std::string_view kGraphicsBenchmark = "GraphicsBenchmark";

inline constexpr std::string_view kLoadingScenePopUp = "Prefabs/LoadingScenePopUp";
inline constexpr std::string_view kPrivacyAndTermsPopUp = "Prefabs/PopUpMenus/PrivacyAndTermsPopUp";
inline constexpr std::string_view kChooseLanguagePopUp = "Prefabs/PopUpMenus/ChooseLanguagePopUp";
inline constexpr std::string_view kLevelUpPopUp = "Prefabs/PopUpMenus/LevelUpPopUp";
inline constexpr std::string_view kDailyRewardPopUp = "Prefabs/PopUpMenus/DailyRewardPopUp";
inline constexpr std::string_view kEarnItemEffect = "Prefabs/EarnItemEffect";

// The four maps of single-player play, by scene name.
inline constexpr std::string_view kMaps[] = {"District", "Morocco", "SnowYard", "TrainingMap"};

} // namespace menus
