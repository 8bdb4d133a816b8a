#pragma once

#include <string_view>

namespace rewards_tests {

// A first launch in English to the main menu, the daily reward collected and its reveal closed.
inline constexpr std::string_view kFirstLaunchToTheMainMenu = R"(until scene SplashScreenMenu 3
until text "Deutsch" 7
tap EN
until scene MainMenu 2
wait 1
tap Collect
wait 3
tap Close
wait 0.5
)";

} // namespace rewards_tests
