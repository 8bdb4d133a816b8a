#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

// Scripts that play a whole match on a 1280 x 720 screen, for the tests that need one from its start to its end.
namespace support {

// A first launch up to the play page: the language, the day's reward collected and put away.
inline constexpr std::string_view kToThePlayPage = R"(until text "English" 12
tap EN
until scene MainMenu 5
wait 2
tap COLLECT
wait 2
tap Close
wait 1
tap PLAY
wait 1
)";

// The play buttons' middles on the play page, by map.
inline constexpr int kDistrictButtonX = 278, kMoroccoButtonX = 560, kSnowYardButtonX = 838;

// From the play page into a match at hard (the difficulty's plus pressed twice: at easy the bots hardly hurt each
// other, and a round waits for the player to fight), on the side given, up to its end board within the game seconds
// given. `beforeTheEnd` runs once the side is chosen.
inline std::string matchFromThePlayPage(std::string_view modeTab, int mapButtonX, std::string_view side,
                                        int secondsToTheEnd, std::string_view beforeTheEnd = "") {
    return fmt::format(R"(tap "{}"
wait 0.5
down 1 {} 664
up 1
until text "CHOOSE YOUR SIDE" 30
down 1 740 296
up 1
down 1 740 296
up 1
tap "{}"
{}
until text "Close the board to see your results" {}
)",
                       modeTab, mapButtonX, side, beforeTheEnd, secondsToTheEnd);
}

// A deathmatch on the yard map, on the second side, paused and on its settings page.
inline constexpr std::string_view kToTheMatchSettings = R"(scene MatchYardDeathMatch
wait 1
tap "Team2"
wait 0.5
tap PauseButton
wait 0.5
tap SettingsButton
wait 0.5
)";

// From the end board through the statistics back to the main menu.
inline constexpr std::string_view kEndBoardToTheMainMenu = R"(wait 0.5
down 1 1068 176
up 1
until text "CONTINUE" 5
tap ContinueButton
until scene MainMenu 10
)";

} // namespace support
