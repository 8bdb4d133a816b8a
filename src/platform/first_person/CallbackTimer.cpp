#include "platform/first_person/CallbackTimer.h"

namespace first_person {
namespace {

std::uint64_t nextTimer = 0;

} // namespace

// Each timer's calls go under a name of its own, so that several timers of one owner never cancel each other.
CallbackTimer::CallbackTimer() : name_(fmt::format("CallbackTimer#{}", ++nextTimer)) {}

void CallbackTimer::start(scene::Behaviour& owner, float delay, std::function<void()> call) {
    cancel();
    owner_ = owner;
    owner.callAfter(name_, std::max(delay, 0.0f), std::move(call));
}

void CallbackTimer::cancel() {
    if (owner_) owner_->cancelCalls(name_);
    owner_ = nullptr;
}

bool CallbackTimer::isActive() const { return owner_ && owner_->isCallPending(name_); }

} // namespace first_person
