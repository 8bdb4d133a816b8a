/*
 * Raises events and compares the calls that follow with the order expected, including cases where
 * a subscriber, or the event itself, goes away while a raise is under way. Handlers report by
 * appending text to one shared list, so a missing, extra or misplaced call shows up as a different
 * list. The fixture's two listeners and its event are made afresh for each test.
 */
#include "platform/core/Event.h"

#include <gmock/gmock.h>

namespace core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Listener : Tracked {
    explicit Listener(std::vector<std::string>& heard, std::string name) : heard(heard), name(std::move(name)) {}
    void hear(int value) { heard.push_back(fmt::format("{} {}", name, value)); }
    void ping() { heard.push_back(name); }

    std::vector<std::string>& heard;
    std::string name;
};

class Events : public testing::Test {
protected:
    // Declared ahead of the listeners because both keep a reference to it: members are built in
    // this order and destroyed in reverse.
    std::vector<std::string> heard;
    Listener a{heard, "a"};
    Listener b{heard, "b"};
    Event<int> event;
};

TEST_F(Events, HandlersRunInSubscriptionOrderWithOrWithoutTheArgument) {
    event.subscribe(&b, &Listener::hear);
    event.subscribe(&a, &Listener::ping);
    event.subscribe(&a, [&](int value) { heard.push_back(fmt::format("lambda {}", value)); });
    event.subscribe(&b, &Listener::hear);
    event.raise(3);
    EXPECT_THAT(heard, ElementsAre("b 3", "a", "lambda 3", "b 3"));
}

TEST_F(Events, UnsubscribingRemovesTheLatestMatchAndAnAbsentOneIsHarmless) {
    event.subscribe(&a, &Listener::hear);
    event.subscribe(&b, &Listener::hear);
    event.subscribe(&a, &Listener::hear);
    // Two entries match. Dropping the later one leaves "a 1" ahead of "b 1"; dropping the earlier
    // would swap them.
    event.unsubscribe(&a, &Listener::hear);
    event.unsubscribe(&a, &Listener::ping);
    event.unsubscribe(&b, &Listener::ping);
    event.raise(1);
    EXPECT_THAT(heard, ElementsAre("a 1", "b 1"));

    // Without a handler named, the subscriber's remaining entry goes, so the next line asks for
    // one that is no longer there.
    event.unsubscribe(&a);
    event.unsubscribe(&a, &Listener::hear);
    heard.clear();
    event.raise(2);
    EXPECT_THAT(heard, ElementsAre("b 2"));
}

TEST_F(Events, ADestroyedSubscriberIsNeverCalledEvenInMidRaise) {
    auto doomed = std::make_unique<Listener>(heard, "doomed");
    event.subscribe(doomed.get(), &Listener::hear);
    // This lambda uses nothing of the dead listener, so a wrong call would show up as text in the
    // list.
    event.subscribe(doomed.get(), [&](int) { heard.emplace_back("doomed's lambda"); });
    doomed.reset();
    event.raise(1);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(event.hasSubscribers());

    auto later = std::make_unique<Listener>(heard, "later");
    // Subscribed first, so it destroys the other listener while that one's handler is still due in
    // the same raise.
    event.subscribe(&a, [&](int) { later.reset(); });
    event.subscribe(later.get(), &Listener::hear);
    event.raise(2);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Events, HandlersMayChangeRaiseOrDestroyTheEventWhileItIsRaised) {
    // Newcomers wait for the next raise; the removed hear no more of this one.
    event.subscribe(&a, [&](int value) {
        heard.push_back(fmt::format("first {}", value));
        if (value == 1) {
            // The inner raise(2) already reaches this newcomer, giving "a 2", while the outer
            // raise(1) passes it over, so there is no "a 1".
            event.subscribe(&a, &Listener::hear);
            event.unsubscribe(&b);
            event.raise(2);
        }
    });
    event.subscribe(&b, &Listener::hear);
    event.raise(1);
    EXPECT_THAT(heard, ElementsAre("first 1", "first 2", "a 2"));

    heard.clear();
    auto owned = std::make_unique<Event<>>();
    owned->subscribe(&a, [&] {
        heard.emplace_back("destroys it");
        // The last statement of the handler, so nothing it captured is used once the event is
        // gone.
        owned.reset();
    });
    owned->subscribe(&b, [&] { heard.emplace_back("after the end"); });
    owned->raise();
    EXPECT_THAT(heard, ElementsAre("destroys it"));
}

} // namespace
} // namespace core
