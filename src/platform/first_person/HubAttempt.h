#pragma once

#include "platform/core/Handle.h"

#include <functional>

// A request that one part of the player answers yes or no, such as spending a round ("DepleteAmmo", answered by the
// inventory) or an automatic reload ("AutoReload", answered by the weapon handler). Without an answerer it fails.
//
//     hub.DepleteAmmo.answer(this, [this] { return spendRound(); });
//     if (!hub.DepleteAmmo.tryIt()) dryFire();
namespace first_person {

class HubAttempt {
public:
    HubAttempt() = default;
    HubAttempt(const HubAttempt&) = delete;
    HubAttempt& operator=(const HubAttempt&) = delete;

    // The latest answerer wins; it ends with its owner.
    template <std::derived_from<core::Tracked> Owner>
    void answer(Owner* owner, std::function<bool()> answerer) {
        owner_ = owner;
        answerer_ = std::move(answerer);
    }

    void stopAnswering(const core::Tracked* owner) {
        if (owner_ == owner) owner_ = nullptr;
    }

    bool isAnswered() const { return owner_ && answerer_; }
    bool tryIt() const { return isAnswered() && answerer_(); }

private:
    core::Handle<const core::Tracked> owner_;
    std::function<bool()> answerer_;
};

} // namespace first_person
