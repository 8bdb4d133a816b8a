/*
 * Checks what trigger listeners hear, and when, as a ball or a character meets a trigger box. Both
 * sides write into one journal owned by the fixture, so the order of reports across the two
 * objects is checked along with their content. Tests run some frames and then take the journal,
 * which empties it for the next check.
 */
#include "platform/physics/CharacterCapsule.h"
#include "platform/physics/PhysicsTest.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TriggerListener.h"

namespace physics {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes what it hears as "who: what other".
class TriggerJournal final : public scene::Behaviour, public TriggerListener {
public:
    explicit TriggerJournal(std::vector<std::string>& journal) : journal_(journal) {}

    void onTriggerEnter(Collider& other) override { note("enter", other); }
    void onTriggerStay(Collider& other) override {
        if (stays) note("stay", other);
    }
    void onTriggerExit(Collider& other) override { note("exit", other); }

    bool stays = false;

private:
    void note(const char* what, Collider& other) {
        journal_.push_back(fmt::format("{}: {} {}", object().name(), what, other.object().name()));
    }

    std::vector<std::string>& journal_;
};

class Triggers : public PhysicsTest {
protected:
    Triggers() {
        // Without gravity the ball rests at x -3, clear of the zone that begins at x -1, until a
        // test moves it.
        physics.setGravity({});
        zone = &box("Zone", {0, 0, 0}, {2, 2, 2});
        zone->get<Collider>()->setTrigger(true);
        zone->add<TriggerJournal>(journal);
        ball = &world.build("Ball", [&](scene::Object& object) {
            object.setPosition({-3, 0, 0});
            object.add<SphereCollider>(0.25f);
            object.add<RigidBody>();
            object.add<TriggerJournal>(journal);
        });
    }

    // One step at a time, so that the reports come in a known order.
    void step(int count = 1) { runFrames(count, scene::kPhysicsStep); }

    std::vector<std::string> take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
    scene::Object* zone;
    scene::Object* ball;
};

TEST_F(Triggers, ReportEnterEveryStepOfStayAndExitToBothSides) {
    ball->get<RigidBody>()->setVelocity({5, 0, 0});
    zone->get<TriggerJournal>()->stays = true;
    std::vector<std::string> heard;
    // The ball is out once its centre passes 1 + 0.25, which is 4.25 m from its start, so the
    // steps must cover at least 0.85 s at 5 m/s.
    for (int i = 0; i < 80; ++i) {
        step();
        // Runs of the same line fold into one, so the number of stays does not matter, but a
        // second enter after other lines would still show.
        for (const std::string& line : take())
            if (heard.empty() || heard.back() != line) heard.push_back(line);
    }
    EXPECT_THAT(heard, ElementsAre("Zone: enter Ball", "Ball: enter Zone", "Zone: stay Ball", "Zone: exit Ball",
                                   "Ball: exit Zone"));
}

TEST_F(Triggers, EndAtOnceWhenEitherSideLeavesTheWorld) {
    ball->setPosition({0, 0, 0});
    step();
    EXPECT_THAT(take(), ElementsAre("Zone: enter Ball", "Ball: enter Zone"));

    ball->setActive(false);
    // The report comes from within the call, before any step, and the side that left hears
    // nothing.
    EXPECT_THAT(take(), ElementsAre("Zone: exit Ball"));
    step(3);
    EXPECT_THAT(take(), IsEmpty());

    ball->setActive(true);
    step();
    EXPECT_THAT(take(), ElementsAre("Zone: enter Ball", "Ball: enter Zone"));
    zone->get<Collider>()->setEnabled(false);
    // The zone's object is still active here, but as its own collider left, its listener hears no
    // exit.
    EXPECT_THAT(take(), ElementsAre("Ball: exit Zone"));
    zone->get<Collider>()->setEnabled(true);
    step();
    EXPECT_THAT(take(), ElementsAre("Zone: enter Ball", "Ball: enter Zone"));

    zone->destroyNow();
    EXPECT_THAT(take(), ElementsAre("Ball: exit Zone"));
    step(3);
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(Triggers, AListenerMayDestroyWhatItHearsAbout) {
    struct Destroyer final : scene::Behaviour, TriggerListener {
        void onTriggerEnter(Collider& other) override { other.object().destroyNow(); }
    };
    zone->add<Destroyer>();
    ball->setPosition({0, 0, 0});
    step(2);
    // The zone's journal hears the enter before the destroyer acts on it. The ball is gone before
    // its own turn, so it writes no enter, and the zone is still told of the exit.
    EXPECT_THAT(take(), ElementsAre("Zone: enter Ball", "Zone: exit Ball"));
    EXPECT_EQ(world.findByName("Ball"), nullptr);
    EXPECT_EQ(physics.bodyCount(), 0u);
}

TEST_F(Triggers, HearACharacterWalkingThrough) {
    scene::Object& player = world.build("Player", [&](scene::Object& object) {
        object.setPosition({0, -1, -3});
        // The centre is 1 above a position at y -1, so the capsule passes at the level of the
        // zone's middle. The 60 moves of 0.1 take it from z -3 to 3.
        object.add<CharacterCapsule>().setCenter({0, 1, 0});
        object.add<TriggerJournal>(journal);
    });
    for (int frame = 0; frame < 60; ++frame) {
        runFrames(1);
        player.get<CharacterCapsule>()->move({0, 0, 0.1f});
    }
    EXPECT_THAT(take(),
                ElementsAre("Zone: enter Player", "Player: enter Zone", "Zone: exit Player", "Player: exit Zone"));
}

TEST_F(Triggers, NeedABodyOrACharacterOnOneSide) {
    // The crate lies wholly inside the zone, but both are bare colliders, so not even an enter is
    // due.
    box("Crate", {0.5f, 0, 0}, {1, 1, 1});
    step(3);
    EXPECT_THAT(take(), IsEmpty());
}

} // namespace
} // namespace physics
