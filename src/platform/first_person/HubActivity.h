#pragma once

#include "platform/core/Event.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Something the player does for a while, such as attacking, reloading or crouching: it is started and stopped through
// the hub, and every part of the player hears it. Conditions added by the parts decide whether a start or a stop is
// allowed; a forced stop may pause the activity, so that it cannot start again for a while. An activity with a
// duration stops by itself when the duration has run out (checked every frame by the hub).
//
//     hub.Reload.addStartCondition(this, [this] { return CanStart_Reload(); });
//     hub.Reload.started.subscribe(this, &zr_FPWeaponReloader::OnStart_Reload);
//     if (hub.Reload.tryStart()) ...
//
// Times are seconds of game time.
namespace first_person {

class HubActivity {
public:
    explicit HubActivity(std::string name) : name_(std::move(name)) {}
    HubActivity(const HubActivity&) = delete;
    HubActivity& operator=(const HubActivity&) = delete;

    const std::string& name() const { return name_; }
    bool isActive() const { return active_; }

    // What the start was given, such as the weapon number of "SetWeapon"; none for a start without one.
    const std::optional<int>& argument() const { return argument_; }

    // The argument of the start that the conditions are being asked about.
    const std::optional<int>& requested() const { return requested_; }

    // How long a start lasts before it stops by itself; 0 lasts until stopped. It applies from the next start.
    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = std::max(seconds, 0.0f); }

    // Stretches or cuts the running start to end this long after it began.
    void setRunningDuration(float seconds);

    // Refused while active, paused, or when a condition says no.
    bool tryStart(std::optional<int> argument = std::nullopt);

    // Refused while inactive, or when a condition says no.
    bool tryStop();

    // Stops it whatever the conditions, and keeps it from starting again for the pause.
    void stop(float pause = 0);

    // Keeps it from starting for a while, without stopping it.
    void pause(float seconds);
    bool isPaused() const;

    float startedAt() const { return startedAt_; }

    template <std::derived_from<core::Tracked> Owner>
    void addStartCondition(Owner* owner, std::function<bool()> condition) {
        startConditions_.push_back({owner, std::move(condition)});
    }
    template <std::derived_from<core::Tracked> Owner>
    void addStopCondition(Owner* owner, std::function<bool()> condition) {
        stopConditions_.push_back({owner, std::move(condition)});
    }
    void removeConditions(const core::Tracked* owner);

    core::Event<> started;
    core::Event<> stopped;

    // Stops a start whose duration has run out; the hub calls it once a frame.
    void update();

private:
    struct Condition {
        core::Handle<const core::Tracked> owner;
        std::function<bool()> allows;
    };

    static bool allAllow(std::vector<Condition>& conditions);
    static float now();
    void end();

    std::string name_;
    bool active_ = false;
    std::optional<int> argument_;
    std::optional<int> requested_;
    float duration_ = 0;
    float runningDuration_ = 0;
    float startedAt_ = 0;
    float pausedUntil_ = -1;
    std::vector<Condition> startConditions_;
    std::vector<Condition> stopConditions_;
};

} // namespace first_person
