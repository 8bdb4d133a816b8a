#pragma once

#include "blueprints/Blueprint.h"
#include "platform/core/WallClock.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <array>

// The crafting countdown. A craft runs on the server's clock, so that moving the device's clock cannot shorten it:
// its start is the server time of the first reply after payment, and only a reply verifies the connection. Until one
// arrives the panel shows no buttons and the countdown keeps asking (every 5 s, every 2.5 s after an error). A jump of
// the device's clock of 3 s or more stops the countdown until a new reply has measured the clock again.
//
// An approved rewarded ad stores the cut at once and re-verifies the clock; the reply then runs the cut's animation,
// the shown time falling a minute every `kReduceStepSeconds` from the time left without the cut, and ends in
// `CallResume`, which counts from the stored start with the cut applied. Anything that re-verifies the clock during
// the animation stops it; the cut itself is already stored.
//
// The craft itself is the player's state: its name, its start ("" while a paid craft waits for the server's time,
// and also when a stored start cannot be read) and whether the ad cut was used.
namespace blueprints::crafting {

class CraftingBlueprintsController;

class CraftingBlueprintsTimer : public scene::Behaviour {
public:
    static constexpr float kCheckOnline = 5, kCheckAfterError = 2.5f, kClockJump = 3;
    static constexpr int kGreenBelowSeconds = 900;
    static constexpr int kPriceStepSeconds = 1800;
    // Quick enough that the largest cut runs down in under two seconds, slow enough to read each minute go.
    static constexpr float kReduceStepSeconds = 0.05f;

    std::array<int, 4> minutesToCraft{60, 120, 180, 300}; // Basic, Rare, Epic, Unique.
    std::array<int, 4> reduceMinutesAd{15, 20, 25, 35};
    core::Handle<ui::Text> TimerTextField;
    core::Handle<ui::Image> timerFillBar;
    CraftingBlueprintsController* CraftingBlueprintsControllerInst = nullptr;

    void StartMe();
    // Shows the full crafting time of a viewed skin's tier.
    void SetTimer(std::string_view blueprintToCraftName);
    // A craft was paid for: ask the server's time, which records it.
    void CallStart();
    // Restores the stored craft from its start.
    void CallResume();
    void ClearTime(bool isTimerGreen);
    void checkForInternetConnection();
    void reduceTimeApproved();
    // After the reply that follows an approved ad: animates the cut from the time left without it.
    void startReducingTimer();

    bool netVerified() const { return netVerified_; }
    bool runTheTimer() const { return running_; }
    int secondsLeft() const { return left_; }
    bool isReducing() const { return reducing_; }
    // Seconds of a tier's craft, with or without the ad cut.
    int craftSeconds(Blueprint_Class tier, bool adWatched) const;
    static std::string timeText(int seconds);

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void serverTimeIsReady();
    // The game going to the background (false) or coming back (true).
    void focusChanged(bool hasFocus);
    void serverTimeErrorOccured();
    void requestServerTime();
    void reduceTheTimer();
    void stopReducing();
    void reverify();
    void show(int seconds);
    void setGreen(bool green);
    core::UtcTime serverNow() const;

    bool netVerified_ = false, synchronized_ = false, started_ = false, running_ = false, green_ = false;
    int countDownSeconds_ = 0, left_ = 0;
    float fullSeconds_ = 3600;
    core::UtcTime startTime_{}; // On the device's clock.
    core::UtcTime syncServerTime_{};
    double lastSinceSync_ = 0;
    bool reducing_ = false;
    int minutesToReduceTimer_ = 0;
    int displayHoursToReduce_ = 0, displayMinutesToReduce_ = 0, displaySecondsToReduce_ = 0;
};

} // namespace blueprints::crafting
