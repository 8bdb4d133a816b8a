/*
 * Keeps one process-wide list of type-erased calls per event name, in subscription order. Entries
 * of dead owners are skipped when read and removed when the same name is next subscribed or
 * unsubscribed.
 */
#include "platform/first_person/GlobalEventBus.h"

#include "platform/core/ProcessState.h"

#include <map>

namespace first_person {
namespace {

struct Subscription {
    core::Handle<const core::Tracked> owner;
    std::any call;
};

std::map<std::string, std::vector<Subscription>, std::less<>> subscriptions;

const core::ResetOnRestart resetBus{[] { subscriptions.clear(); }};

} // namespace

void GlobalEventBus::add(std::string_view name, const core::Tracked* owner, std::any call) {
    auto& list = subscriptions[std::string{name}];
    std::erase_if(list, [](const Subscription& entry) { return !entry.owner; });
    // Nothing checks for duplicates: the same handler subscribed twice under one name is called
    // twice by a send.
    list.push_back({owner, std::move(call)});
}

void GlobalEventBus::unsubscribe(std::string_view name, const core::Tracked* owner) {
    const auto found = subscriptions.find(name);
    if (found == subscriptions.end()) return;
    // Removes all the owner's calls under this name, answers included.
    std::erase_if(found->second, [&](const Subscription& entry) { return !entry.owner || entry.owner == owner; });
}

std::vector<std::any> GlobalEventBus::current(std::string_view name) {
    std::vector<std::any> calls;
    const auto found = subscriptions.find(name);
    if (found == subscriptions.end()) return calls;
    for (const Subscription& entry : found->second) {
        if (entry.owner) calls.push_back(entry.call);
    }
    return calls;
}

} // namespace first_person
