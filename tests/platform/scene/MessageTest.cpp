/*
 * Checks which behaviours hear a message sent to an object, up through its parents or down through
 * its descendants. A behaviour declares in answer() the names it responds to, each with a handler
 * whose parameter decides which arguments it accepts. Door and Alarm write what they hear into the
 * fixture's vector, so a test sees both who answered and in what order.
 */
#include "support/WorldTest.h"

namespace scene {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Door : public Behaviour {
public:
    explicit Door(std::vector<std::string>& heard) : heard_(heard) {}

    void open() { heard_.push_back(object().name() + " opens"); }
    void damage(float amount) { heard_.push_back(fmt::format("{} takes {}", object().name(), amount)); }

private:
    void answer(Message& message) override {
        // The name is matched as text and is independent of the method's own name, so renaming one
        // does not rename the other.
        message.on("Open", this, &Door::open);
        message.on("Damage", this, &Door::damage);
        message.on<std::string>("Say", [this](const std::string& text) { heard_.push_back(text); });
    }

    std::vector<std::string>& heard_;
};

// Answers "Damage" whatever comes with it.
class Alarm : public Behaviour {
public:
    explicit Alarm(std::vector<std::string>& heard) : heard_(heard) {}

private:
    void answer(Message& message) override {
        // A handler without a parameter accepts any argument, or none.
        message.on("Damage", [this] { heard_.push_back(object().name() + " rings"); });
    }

    std::vector<std::string>& heard_;
};

class Messages : public support::WorldTest {
protected:
    std::vector<std::string> take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    // Members are initialised in the order they are declared, so house must stay above the two
    // children made from it.
    Object& house = world.create("house");
    Object& hall = house.addChild("hall");
    Object& cellar = house.addChild("cellar");
};

TEST_F(Messages, ReachEveryBehaviourThatAnswersEvenADisabledOne) {
    hall.add<Door>(heard);
    // Disabling the behaviour does not stop it from answering; only the activity of its object
    // matters.
    hall.add<Alarm>(heard).setEnabled(false);
    hall.send("Open");
    hall.send({"Damage", 2.5f});
    EXPECT_THAT(take(), ElementsAre("hall opens", "hall takes 2.5", "hall rings"));
}

TEST_F(Messages, ATypedHandlerAnswersOnlyItsOwnArgumentType) {
    hall.add<Door>(heard);
    hall.add<Alarm>(heard);
    // 3 is an int and Door's handler takes a float, so nothing is converted and Door stays silent.
    // Alarm answers, which satisfies Required.
    hall.send({"Damage", 3}, Receiver::Required);
    hall.send({"Say", std::string{"hello"}});
    // Without an argument the typed "Say" handler does not answer.
    hall.send("Say");
    EXPECT_THAT(take(), ElementsAre("hall rings", "hello"));
}

TEST_F(Messages, GoUpwardsOrToAllDescendantsButNeverToInactiveObjects) {
    house.add<Door>(heard);
    hall.add<Door>(heard);
    cellar.add<Door>(heard);
    Object& closet = hall.addChild("closet");
    closet.add<Door>(heard);
    cellar.setActive(false);

    closet.sendUpwards("Open");
    EXPECT_THAT(take(), ElementsAre("closet opens", "hall opens", "house opens"));
    house.broadcast("Open");
    // The object itself hears a broadcast first, then its descendants; cellar is left out as
    // inactive.
    EXPECT_THAT(take(), ElementsAre("house opens", "hall opens", "closet opens"));
    cellar.send("Open");
    cellar.broadcast("Open");
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(Messages, ARequiredReceiverThatIsMissingIsALoggedError) {
    hall.add<Door>(heard);
    hall.send("Knock");
    EXPECT_THAT(log.takeErrors(), IsEmpty());
    hall.send("Knock", Receiver::Required);
    cellar.setActive(false);
    // This door would answer "Open", but on an inactive object it does not count as a receiver, so
    // the error is logged all the same.
    cellar.add<Door>(heard);
    cellar.send("Open", Receiver::Required);
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(HasSubstr("\"Knock\" sent to hall"), HasSubstr("\"Open\" sent to cellar")));
}

} // namespace
} // namespace scene
