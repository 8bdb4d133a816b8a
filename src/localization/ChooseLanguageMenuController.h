#pragma once

#include "localization/LanguagesAvailable.h"
#include "platform/scene/Behaviour.h"

#include <optional>
#include <string_view>

// The language chooser popup. Each of its buttons passes a two-letter code ("EN", "RU", "BR", "PT", "TU", "PL",
// "BG", "DE", "FR", "IT", "ES", "RO", "CN", "JP", "KR", "IN", "TH"; exact and case-sensitive): the language is
// chosen (an unknown code keeps the one before), marked as chosen for good, saved, and 0.3 s after the loading popup
// shows "MainMenu" is loaded anew, so that every text of the new scene is translated as it starts.
namespace localization {

class ChooseLanguageMenuController : public scene::Behaviour {
public:
    static constexpr float kSecondsBeforeMainMenu = 0.3f;
    static constexpr std::string_view kLoadingScenePopUp = "Prefabs/LoadingScenePopUp";
    static constexpr std::string_view kMainMenu = "MainMenu";

    void chooseLanguage(std::string_view lang);

    // The slot of a code; none for any other text.
    static std::optional<LanguagesAvailable> languageOfCode(std::string_view code);

private:
    scene::Routine loadMainMenuLater();
};

} // namespace localization
