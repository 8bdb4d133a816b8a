/*
 * Turns the saved statistics into two records through `PlayerStats` and writes both with the same
 * `show`, which differs only in the fields it is given.
 */
#include "settings/PlayerInfoMenuController.h"

#include "platform/scene/World.h"
#include "settings/PlayerStats.h"
#include "state/PlayerSaveData.h"

namespace settings {

namespace {

void write(const core::Handle<ui::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

} // namespace

void PlayerInfoMenuController::onStart() {
    // The braces fill `Fields` by position: bar, ratio, kills, deaths, headshots, games. Its
    // members are references to this controller's handles, so the order here must follow the
    // struct.
    show({SP_killDeathsRatioImageFiller, SP_killDeathsRatio_txt, SP_kills_txt, SP_deaths_txt, SP_headshots_txt,
          SP_gamesPlayed_txt},
         PlayerStats::singlePlayer(state::PlayerSaveData));
    show({MP_killDeathsRatioImageFiller, MP_killDeathsRatio_txt, MP_kills_txt, MP_deaths_txt, MP_headshots_txt,
          MP_gamesPlayed_txt},
         PlayerStats::online(state::PlayerSaveData));
}

void PlayerInfoMenuController::show(const Fields& fields, const PlayerRecord& record) {
    write(fields.kills, std::to_string(record.kills));
    write(fields.deaths, std::to_string(record.deaths));
    // Headshots are already text, because the single-player record carries "N/A" instead of a
    // number.
    write(fields.headshots, record.headshots);
    write(fields.games, std::to_string(record.games));
    write(fields.ratio, record.ratioText());
    if (fields.ratioFill) fields.ratioFill->setFillAmount(record.ratioFill());
}

void PlayerInfoMenuController::registerOrLoginClicked() {
    if (!accountPopUpTemplate.empty()) world().instantiate(accountPopUpTemplate);
}

} // namespace settings
