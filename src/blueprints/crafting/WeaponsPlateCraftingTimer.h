#pragma once

#include "blueprints/crafting/CraftingBlueprintsTimer.h"

// A read-only copy of the crafting countdown for the menu's blueprint button: "Ready To Craft" without a craft, the
// time left on the device's clock while one runs, "Crafting Finished" at the end. It reads the craft a second after it
// starts and changes nothing.
namespace blueprints::crafting {

class WeaponsPlateCraftingTimer : public scene::Behaviour {
public:
    static constexpr float kFirstReadDelay = 1;

    core::Handle<ui::Text> TimerTextField;
    core::Handle<ui::Image> timerFillBar;
    std::array<int, 4> minutesToCraft{60, 120, 180, 300};
    std::array<int, 4> reduceMinutesAd{15, 20, 25, 35};

    void CallResume();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void finished();
    bool running_ = false;
    core::UtcTime start_{};
    int countDownSeconds_ = 0;
    float fullSeconds_ = 3600;
};

} // namespace blueprints::crafting
