/*
 * Turns a button's code into the stored language, saves it and reloads the main menu through a
 * short routine.
 */
#include "localization/ChooseLanguageMenuController.h"

#include "platform/scene/World.h"
#include "state/GlobalVars.h"

#include <array>

namespace localization {

namespace {

// In the order of the language slots.
constexpr std::array<std::string_view, kLanguageCount> kCodes{"EN", "RU", "BR", "PT", "TU", "PL", "BG", "DE", "FR",
                                                              "IT", "ES", "RO", "CN", "JP", "KR", "IN", "TH"};

} // namespace

std::optional<LanguagesAvailable> ChooseLanguageMenuController::languageOfCode(std::string_view code) {
    // The position in kCodes is the enumeration value: "DE" stands at index 7 and gives slot 7.
    // Reordering the codes alone would choose wrong languages.
    for (std::size_t slot = 0; slot < kCodes.size(); ++slot)
        if (kCodes[slot] == code) return static_cast<LanguagesAvailable>(slot);
    return std::nullopt;
}

void ChooseLanguageMenuController::chooseLanguage(std::string_view lang) {
    if (const std::optional<LanguagesAvailable> language = languageOfCode(lang))
        state::GlobalVars.languageChoosed = *language;
    // Set before SaveGameData, like the language, so that both are in the state when it is saved.
    state::GlobalVars.isLanguageChoosed = true;
    state::GlobalVars.SaveGameData();
    world().instantiate(kLoadingScenePopUp);
    startRoutine(loadMainMenuLater());
}

scene::Routine ChooseLanguageMenuController::loadMainMenuLater() {
    // Only this routine waits; chooseLanguage does not.
    co_await scene::seconds(kSecondsBeforeMainMenu);
    world().loadScene(kMainMenu);
}

} // namespace localization
