/*
 * Small clips and state machines written as JSON are played on a model with one child, and the
 * poses, events and states that result are compared with numbers worked out by hand. The clip and
 * controller helpers parse the JSON and fail the test if the data has a fault. Clip tests drive a
 * ClipPlayer, either by frames through the AnimationSystem, by a direct advance, or by setting a
 * time and sampling; state machine tests drive an Animator through its parameters. Fader and
 * Listener are the receiving ends, one for animated properties and one for event messages. Track
 * paths are resolved by the child's name, so "Slide" has to be the same in the JSON and in the
 * model.
 */
#include "platform/animation/Animatable.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Data.h"
#include "support/WorldTest.h"

namespace animation {
namespace {

using core::Vec3;
using scene::Behaviour;
using scene::Message;
using scene::Object;
using testing::ElementsAre;
using testing::FloatNear;

ClipRef clip(std::string_view name, std::string_view json) {
    const core::Data data = core::Data::parse(json, std::string{name});
    auto made = std::make_shared<const Clip>(Clip::parse(data, std::string{name}));
    // Faults are noted on the data while it is being read, so this check is of use only after
    // Clip::parse has run.
    EXPECT_TRUE(data.isSound()) << name;
    return made;
}

// The states' clips are the test's own: "second" lasts a second, "slide" moves the slide over two.
ControllerRef controller(std::string_view json) {
    const core::Data data = core::Data::parse(json, "controller");
    // Stands in for loading a clip by name. Any name but "second" gets the sliding clip, so a
    // misspelt name in a controller would not fail here. The slide covers x from 0 to 2 in two
    // seconds, one unit a second, which makes normalised time 0.15 the same as x = 0.3.
    const auto clipAt = [](std::string_view name) {
        return name == "second" ? clip(name, R"({"length": 1, "tracks": []})")
                                : clip(name, R"({"length": 2, "tracks": [{"path": "Slide", "property": "position",
                                      "keys": [[0, 0, 0, 0], [2, 2, 0, 0]]}]})");
    };
    auto made = std::make_shared<const AnimatorController>(AnimatorController::parse(data, clipAt));
    EXPECT_TRUE(data.isSound());
    return made;
}

// A property that clips can animate, as a UI group's alpha and an image's colour are.
class Fader : public Behaviour, public Animatable {
public:
    // A start that is neither 0 nor 1, so that a blend with the property's own value can be told
    // from a blend with nothing.
    float alpha = 0.25f;
    core::Color colour{1, 1, 1, 1};

    // False means that the property is not here, or that the caller expects another number of
    // values; the span is then left untouched.
    bool readAnimated(std::string_view property, std::span<float> value) const override {
        if (property == "alpha" && value.size() == 1) {
            value[0] = alpha;
        } else if (property == "color" && value.size() == 4) {
            // Copies four floats from the red one on, which relies on the colour's channels lying
            // next to each other in the order of the keys.
            std::copy_n(&colour.r, 4, value.begin());
        } else {
            return false;
        }
        return true;
    }
    // There is no check of the count here: the span must hold as many values as readAnimated
    // accepts for the property, one for alpha and four for color.
    void writeAnimated(std::string_view property, std::span<const float> value) override {
        if (property == "alpha") alpha = value[0];
        if (property == "color") std::copy_n(value.begin(), 4, &colour.r);
    }
};

// Writes down the clip events it hears as messages.
class Listener : public Behaviour {
public:
    std::vector<std::string> heard;

private:
    void answer(Message& message) override {
        // The message is matched against its own name, so the handler runs whatever the message is
        // called. The name is copied into the list, as the message does not outlast the call.
        message.on(message.name(), [this, &message] { heard.emplace_back(message.name()); });
    }
};

class Animation : public support::WorldTest {
protected:
    Animation() { world.addSystem<AnimationSystem>(); }

    // Declared before the slide, which is made as its child. Both exist by the time the
    // constructor's body adds the system.
    Object& model = world.create("model");
    Object& slide = model.addChild("Slide");
};

TEST_F(Animation, CurvesInterpolateAsTheirKeysAsk) {
    // The clip gives no length, so it takes the time of its last key, 2. Linear is the way of a
    // track that names no interpolation.
    const ClipRef moves = clip("moves", R"({"tracks": [
        {"path": "Slide", "property": "position", "keys": [[0, 0, 0, 0], [1, 10, 0, 0], [2, 10, 0, 20]]},
        {"path": "Slide", "property": "scale", "interpolation": "Step", "keys": [[0, 1, 1, 1], [1, 2, 2, 2]]},
        {"path": "Slide", "property": "rotation", "keys": [[0, 0, 0, 0], [2, 0, 90, 0]]},
        {"property": "alpha", "interpolation": "Smooth", "keys": [[0, 0], [1, 0.5], [2, 1]]}]})");
    auto& fader = model.add<Fader>();
    auto& player = model.add<ClipPlayer>();
    player.addClip(moves);
    ASSERT_TRUE(player.play("moves"));
    EXPECT_EQ(moves->length(), 2);

    struct Case {
        float time;
        Vec3 position;
        float scale;
        float yaw;
        float alpha;
    };
    // Smooth has flat ends and, at the middle key, the mean slope of 0.5. Halfway to that key the
    // value is 0.25 less an eighth of the slope, 0.0625, which gives 0.1875; on the other side it
    // is 0.75 + 0.0625 = 0.8125. Step changes exactly at its key, so time 1 already has scale 2.
    // Time 3 lies past the end and holds the last keys.
    for (const Case& expected : {Case{0.5f, {5, 0, 0}, 1, 22.5f, 0.1875f}, Case{1, {10, 0, 0}, 2, 45, 0.5f},
                                 Case{1.5f, {10, 0, 10}, 2, 67.5f, 0.8125f}, Case{3, {10, 0, 20}, 2, 90, 1}}) {
        player.state("moves")->setTime(expected.time);
        // Writes the pose for the time just set without moving the time on, so the cases do not
        // depend on frames.
        player.sample();
        SCOPED_TRACE(expected.time);
        EXPECT_THAT(slide.localPosition().x, FloatNear(expected.position.x, 1e-4f));
        EXPECT_THAT(slide.localPosition().z, FloatNear(expected.position.z, 1e-4f));
        EXPECT_EQ(slide.localScale().x, expected.scale);
        EXPECT_THAT(slide.localEulerAngles().y, FloatNear(expected.yaw, 1e-3f));
        EXPECT_THAT(fader.alpha, FloatNear(expected.alpha, 1e-5f));
    }
}

TEST_F(Animation, ACrossFadeMovesWeightFromOneClipToTheOtherAndThenStopsTheFirst) {
    auto& fader = model.add<Fader>();
    auto& player = model.add<ClipPlayer>();
    // Both clips hold one value throughout, so the blended colour shows the weight directly. They
    // loop because the test runs past their one second, and a clip that ended by itself would look
    // like one stopped by the fade.
    player.addClip(clip("dark", R"({"wrap": "Loop", "tracks": [{"property": "color",
        "keys": [[0, 0, 0, 0, 1], [1, 0, 0, 0, 1]]}]})"));
    player.addClip(clip("red", R"({"wrap": "Loop", "tracks": [{"property": "color",
        "keys": [[0, 1, 0, 0, 1], [1, 1, 0, 0, 1]]},
        {"property": "alpha", "keys": [[0, 1], [1, 1]]}]})"));
    player.play("dark");
    runFrames(1, 0.1f);
    EXPECT_EQ(fader.colour.r, 0);

    player.crossFade("red", 1);
    // Half of the one-second fade: red is 0.5 * 0 + 0.5 * 1, and alpha is 0.5 * 1 from the clip
    // plus 0.5 * 0.25 from the fader's start, 0.625.
    runFrames(5, 0.1f);
    EXPECT_THAT(fader.colour.r, FloatNear(0.5f, 1e-4f));
    // Where only the new clip animates, the rest of the weight keeps the value the property had.
    EXPECT_THAT(fader.alpha, FloatNear(0.625f, 1e-4f));
    EXPECT_TRUE(player.isPlaying("dark") && player.isPlaying("red"));

    runFrames(5, 0.1f);
    EXPECT_THAT(fader.colour.r, FloatNear(1, 1e-4f));
    EXPECT_FALSE(player.isPlaying("dark"));
    EXPECT_TRUE(player.isPlaying("red"));
}

TEST_F(Animation, EventsFireOncePerPassWhateverTheFrameLength) {
    const ClipRef looped = clip("step", R"({"wrap": "Loop", "length": 1, "tracks": [],
        "events": [{"time": 0, "name": "Left"}, {"time": 0.5, "name": "Right"}]})");
    struct Case {
        std::string name;
        float frame;
        int frames;
        float speed;
        std::vector<std::string> expected;
    };
    // The 2.6 s frame passes 0, 0.5, 1, 1.5, 2 and 2.5, hence six events in order. Backwards for
    // 1.5 s, the seam gives Left at once, then Right, Left and Right follow half a second apart.
    // Ping-pong runs to 1 and back to 0 in 2 s: Right is met on both ways, while Left, at the
    // turning point, comes once at the start and once on the return.
    const std::vector<Case> cases{
        {"short frames", 0.1f, 12, 1, {"Left", "Right", "Left"}},
        {"a frame skips the middle", 0.7f, 2, 1, {"Left", "Right", "Left"}},
        {"a frame skips a whole pass", 2.6f, 1, 1, {"Left", "Right", "Left", "Right", "Left", "Right"}},
        {"backwards from the end", 0.3f, 5, -1, {"Left", "Right", "Left", "Right"}},
        {"ping-pong turns once at each end", 0.25f, 8, 1, {"Left", "Right", "Right", "Left"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Object& object = world.create(test.name);
        auto& listener = object.add<Listener>();
        auto& player = object.add<ClipPlayer>();
        player.addClip(looped);
        // Speed and wrap belong to this player's state of the clip, so the clip itself can be
        // shared by the cases unchanged.
        player.state("step")->speed = test.speed;
        // The case's name chooses the wrap mode, so renaming the case would quietly turn it into a
        // plain loop.
        if (test.name.starts_with("ping-pong")) player.state("step")->wrapMode = WrapMode::PingPong;
        std::vector<std::string> raised;
        // An event goes out in two ways, as a message to the object's behaviours and through this
        // signal; both must tell the same events in the same order.
        player.eventReached.subscribe(&object, [&](const ClipEvent& event) { raised.push_back(event.name); });
        player.play("step");
        for (int frame = 0; frame < test.frames; ++frame)
            player.advance(test.frame);
        EXPECT_EQ(listener.heard, test.expected);
        EXPECT_EQ(raised, test.expected);
    }
}

TEST_F(Animation, AClipPlayedOnceFiresItsLastEventOnceAndStops) {
    auto& listener = model.add<Listener>();
    auto& player = model.add<ClipPlayer>();
    // With no wrap given, the clip plays once. Its event lies exactly at the end, 0.2 s, where a
    // player that clamps its time could miss it or raise it again in each later frame; the test
    // runs on to 0.5 s to see neither.
    player.addClip(clip("fire", R"({"tracks": [{"path": "Slide", "property": "position",
        "keys": [[0, 0, 0, 0], [0.1, 0, 0, -1], [0.2, 0, 0, 0]]}],
        "events": [{"time": 0.2, "name": "Done", "text": "fire"}]})"));
    player.play("fire");
    runFrames(10, 0.05f);
    EXPECT_THAT(listener.heard, ElementsAre("Done"));
    EXPECT_FALSE(player.isPlaying());

    // The weapon's way of firing again: back to the start, the first pose shown now, and played.
    player.rewind("fire");
    player.play("fire");
    // One frame of 0.05 s is halfway to the key at 0.1 s, where z is -1, hence -0.5.
    runFrames(1, 0.05f);
    EXPECT_THAT(slide.localPosition().z, FloatNear(-0.5f, 1e-5f));
}

// The machine for the tests below. Idle, Case_Open and Close Lid form a ring, steered by one bool
// and one exit time. Shaking is entered by a trigger and left once WeaponType exceeds 2. No
// transition leads to or from Slide, so tests enter it by play, and the sign of Direction sets
// which way it runs.
constexpr std::string_view kCase = R"({
    "bools": {"isOpeningCase": false}, "floats": {"Direction": 1}, "ints": {"WeaponType": 0},
    "triggers": ["Shake"],
    "layers": [{"default": "Idle", "states": [
        {"name": "Idle", "clip": "second", "transitions": [
            {"to": "Case_Open", "when": ["isOpeningCase"], "duration": 0.5},
            {"to": "Shaking", "when": ["Shake"], "duration": 0}]},
        {"name": "Case_Open", "clip": "second", "transitions": [{"to": "Close Lid", "exitTime": 1, "duration": 0}]},
        {"name": "Close Lid", "clip": "second", "transitions": [{"to": "Idle", "when": ["!isOpeningCase"], "duration": 0}]},
        {"name": "Shaking", "clip": "second", "transitions": [{"to": "Idle", "when": ["WeaponType > 2"], "duration": 0}]},
        {"name": "Slide", "clip": "slide", "speedParameter": "Direction"}
    ]}]})";

class StateMachine : public Animation {
protected:
    // On the same model as the slide, so that the sliding clip finds its child. It has no
    // controller until a test sets one.
    Animator& animator = model.add<Animator>();
};

TEST_F(StateMachine, ParametersSteerTransitionsAndTheStateNameIsReadable) {
    animator.setController(controller(kCase));
    EXPECT_TRUE(animator.currentState().isName("Idle"));

    animator.setBool("isOpeningCase", true);
    runFrames(1, 0.1f);
    // During the cross-fade the state being left is still the current one.
    EXPECT_TRUE(animator.currentState().isName("Idle"));
    ASSERT_TRUE(animator.isInTransition());
    EXPECT_EQ(animator.nextState()->name, "Case_Open");
    // The new state's time runs from the start of the cross-fade: five frames of 0.1 s make 0.5 of
    // its one-second clip, and the fade of 0.5 s is over as well.
    runFrames(5, 0.1f);
    EXPECT_TRUE(animator.currentState().isName("Case_Open"));
    EXPECT_THAT(animator.currentState().normalizedTime, FloatNear(0.5f, 1e-4f));

    // The exit time takes it on without a parameter, and the bool back.
    runFrames(5, 0.1f);
    // It waits here, since the way to Idle needs the bool to be false and it is still true.
    EXPECT_TRUE(animator.currentState().isName("Close Lid"));
    animator.setBool("isOpeningCase", false);
    runFrames(1, 0.1f);
    EXPECT_TRUE(animator.currentState().isName("Idle"));

    // A trigger is used up by the transition it starts; an int takes the state on.
    animator.setTrigger("Shake");
    runFrames(1, 0.1f);
    EXPECT_TRUE(animator.currentState().isName("Shaking"));
    runFrames(3, 0.1f);
    EXPECT_TRUE(animator.currentState().isName("Shaking"));
    animator.setInteger("WeaponType", 3);
    runFrames(1, 0.1f);
    EXPECT_TRUE(animator.currentState().isName("Idle"));
    // A trigger that was still set would lead from Idle to Shaking again in this frame.
    runFrames(1, 0.1f);
    EXPECT_TRUE(animator.currentState().isName("Idle"));
}

TEST_F(StateMachine, ASignedSpeedPlaysBackwardsFromTheNormalisedTimeAndHoldsAtTheEnd) {
    const ControllerRef data = controller(kCase);
    animator.setController(data);

    animator.setFloat("Direction", -1);
    // Starts at 0.4, which is 0.8 s into the two-second clip. Going back 0.5 s takes off 0.25 and
    // leaves 0.15, with the slide at x = 0.3.
    animator.play("Slide", -1, 0.4f);
    runFrames(5, 0.1f);
    EXPECT_THAT(animator.currentState().normalizedTime, FloatNear(0.15f, 1e-5f));
    EXPECT_EQ(animator.currentState().speed, -1);
    EXPECT_THAT(slide.localPosition().x, FloatNear(0.3f, 1e-5f));
    // A further second back would reach -0.35; the time is held at 0, and so is the pose.
    runFrames(10, 0.1f);
    EXPECT_EQ(animator.currentState().normalizedTime, 0);
    EXPECT_EQ(slide.localPosition().x, 0);

    // Playing the current state again keeps its time, so a turned direction plays on from where it is.
    animator.setFloat("Direction", 1);
    animator.play("Slide");
    runFrames(5, 0.1f);
    EXPECT_THAT(animator.currentState().normalizedTime, FloatNear(0.25f, 1e-5f));
    runFrames(20, 0.1f);
    EXPECT_EQ(animator.currentState().normalizedTime, 1);

    // A state's name that the machine lacks is a warning, and changes nothing.
    animator.play("Nowhere");
    EXPECT_THAT(log.takeWarnings(), ElementsAre(testing::HasSubstr("Nowhere")));
    EXPECT_TRUE(animator.currentState().isName("Slide"));
}

TEST_F(StateMachine, UnscaledAnimatorsMoveWhileTheGameIsPaused) {
    // One controller serves both animators, each with its own state and time. The menu needs a
    // Slide child of its own for the clip to move.
    const ControllerRef data = controller(kCase);
    animator.setController(data);
    Object& menu = world.create("menu");
    menu.addChild("Slide");
    auto& unscaled = menu.add<Animator>();
    unscaled.updateMode = UpdateMode::UnscaledTime;
    unscaled.setController(data);
    animator.play("Slide", 0, 0);
    unscaled.play("Slide", 0, 0);

    world.time().setScale(0);
    // One second of unscaled time is half of the two-second clip, so the menu's slide is at x = 1
    // while the scaled animator has not left 0.
    runFrames(10, 0.1f);
    EXPECT_EQ(animator.currentState().normalizedTime, 0);
    EXPECT_THAT(unscaled.currentState().normalizedTime, FloatNear(0.5f, 1e-5f));
    EXPECT_THAT(menu.findChild("Slide")->localPosition().x, FloatNear(1, 1e-5f));
}

TEST_F(StateMachine, AFaultyStateMachineIsReportedWithItsField) {
    struct Case {
        std::string_view transition;
        std::string_view field;
    };
    // In turn: a target state that does not exist, an unknown comparison, a negated float where a
    // bool is needed, and a transition with neither a condition nor an exit time, which would have
    // nothing to start it.
    for (const Case& test :
         {Case{R"({"to": "B", "exitTime": 1})", "transitions[0].to"},
          Case{R"({"to": "A", "when": ["Speed >> 1"]})", "when[0]"},
          Case{R"({"to": "A", "when": ["!Speed"]})", "when[0]"}, Case{R"({"to": "A"})", "exit time"}}) {
        const core::Data data = core::Data::parse(
            fmt::format(
                R"({{"floats": {{"Speed": 0}}, "layers": [{{"states": [{{"name": "A", "transitions": [{}]}}]}}]}})",
                test.transition),
            "animations/broken.json");
        AnimatorController::parse(data);
        EXPECT_FALSE(data.isSound());
        // Exactly one error is expected for each case, naming the file and the field. Taking the
        // errors also empties the log for the next case.
        EXPECT_THAT(log.takeErrors(), ElementsAre(testing::AllOf(testing::HasSubstr("animations/broken.json"),
                                                                 testing::HasSubstr(test.field))));
    }
}

} // namespace
} // namespace animation
