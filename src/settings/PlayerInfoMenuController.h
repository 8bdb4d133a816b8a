#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

// The profile screen's two records, single-player (SP_) and online (MP_): kills, deaths, headshots, games played and
// the kill/death ratio with its bar, filled once when the screen starts. It changes no state.
namespace settings {

struct PlayerRecord;

class PlayerInfoMenuController : public scene::Behaviour {
public:
    core::Handle<ui::Image> SP_killDeathsRatioImageFiller, MP_killDeathsRatioImageFiller;
    core::Handle<ui::Text> SP_killDeathsRatio_txt, SP_kills_txt, SP_deaths_txt, SP_headshots_txt, SP_gamesPlayed_txt;
    core::Handle<ui::Text> MP_killDeathsRatio_txt, MP_kills_txt, MP_deaths_txt, MP_headshots_txt, MP_gamesPlayed_txt;
    std::string accountPopUpTemplate; // Path of the account popup; none in a game without accounts.

    void registerOrLoginClicked();

protected:
    void onStart() override;

private:
    struct Fields {
        const core::Handle<ui::Image>& ratioFill;
        const core::Handle<ui::Text>&ratio, &kills, &deaths, &headshots, &games;
    };
    static void show(const Fields& fields, const PlayerRecord& record);
};

} // namespace settings
