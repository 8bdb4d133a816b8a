/*
 * Pins down when a behaviour's hooks run: on waking, in the phases of a frame, on destruction and
 * on a change of scene. Probes write each hook into a journal shared through the fixture, and a
 * test compares the whole journal, so a missing, repeated or misplaced hook fails it. Actions hung
 * on a probe's hooks switch, destroy or load things in the middle of the engine's own passes.
 * take() empties the journal, so each comparison covers just what happened since the last one.
 */
#include "support/WorldTest.h"

namespace scene {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Writes its hooks into a journal, and can be given something to do in any of them.
class Probe : public Behaviour {
public:
    Probe(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    std::map<std::string, std::function<void()>> on;

protected:
    // The hook is written down before its action runs, so hooks that the action sets off appear
    // after it in the journal.
    void note(const std::string& hook) {
        journal_.push_back(name_ + " " + hook);
        if (on.contains(hook)) on[hook]();
    }

private:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    std::vector<std::string>& journal_;
    std::string name_;
};

class TickingProbe : public Probe {
public:
    using Probe::Probe;

    // The first step goes straight to a wait, so starting it writes nothing. The two notes then
    // show where in a frame each kind of wait goes on.
    Routine noteWaits() {
        co_await nextFrame();
        note("routine");
        co_await endOfFrame();
        note("end of frame");
    }

    void onPhysicsStep() override { note("step"); }

protected:
    void onLateUpdate() override { note("late"); }

private:
    void onUpdate() override { note("update"); }
};

struct Journal {
    std::vector<std::string> journal;
};

// Journal is a base listed before WorldTest because bases are built in order and destroyed in
// reverse. The vector therefore outlives the fixture's world, and probes that are torn down with
// the world can still write to it. As a member of Lifecycle it would be gone by then.
class Lifecycle : protected Journal, public support::WorldTest {
protected:
    template <class T = Probe>
    T& probe(Object& object) {
        // The probe is named after its object, so two probes on one object write identical lines.
        return object.add<T>(journal, object.name());
    }

    std::vector<std::string> take() { return std::exchange(journal, {}); }
};

TEST_F(Lifecycle, ATemplateIsWholeBeforeItsHooksRunAndStartsAfterItsCallerReturns) {
    world.registry().addTemplate("Prefabs/Popup", [&](Object& root) {
        // The action is attached after the probe has been added. That is early enough, because no
        // hook runs while a template is being built, and by the time this one does, the position
        // is set.
        probe(root).on["create"] = [&] { EXPECT_EQ(root.position(), Vec3(1, 2, 3)); };
        probe(root.addChild("shown"));
        Object& hidden = root.addChild("hidden");
        probe(hidden);
        hidden.setActive(false);
        EXPECT_THAT(journal, IsEmpty());
    });

    Object* popup = world.instantiate(world.templateAt("Prefabs/Popup"), {1, 2, 3}, {});
    EXPECT_THAT(take(), ElementsAre("Popup(Clone) create", "shown create", "Popup(Clone) enable", "shown enable"));
    // Two frames, but one start each: the second frame must not repeat it.
    runFrames(2);
    EXPECT_THAT(take(), ElementsAre("Popup(Clone) start", "shown start"));
    // An object that was inactive when its tree woke gets its create hook only now, inside
    // setActive. Its start would follow in a frame, which this test does not run.
    popup->findChild("hidden")->setActive(true);
    EXPECT_THAT(take(), ElementsAre("hidden create", "hidden enable"));
}

TEST_F(Lifecycle, AFrameRunsItsPhasesInOrder) {
    world.registry().addScene("Next", [&](World& next) { probe(next.create("new")); });
    auto& a = probe<TickingProbe>(world.create("a"));
    a.startRoutine(a.noteWaits());
    a.callAfter("note", 0.01f, [&] { journal.emplace_back("timed call"); });
    // Both requests wait for the end of the frame, which is why the late update and the
    // end-of-frame wait of "a" still come after its update.
    a.on["update"] = [&] {
        a.object().destroy();
        world.loadScene("Next");
    };
    // The subscription is tied to an object of the old scene, which is gone when the event fires.
    // The second one is tied to an owner outside the world, so it survives the change.
    world.sceneLoaded.subscribe(&world.create("listener"), [] { FAIL() << "its scene is gone"; });
    core::Tracked outsider;
    world.sceneLoaded.subscribe(&outsider, [&](const std::string& name) { journal.push_back(name); });
    take();

    // 0.04 seconds hold two physics steps of 0.02, hence "a step" twice. The timed call, due after
    // 0.01, waits for its place behind the routines.
    runFrames(1, 0.04f);
    EXPECT_THAT(take(), ElementsAre("a start", "a step", "a step", "a update", "a routine", "timed call", "a late",
                                    "a end of frame", "a disable", "a destroy", "new create", "new enable", "Next",
                                    "new start"));
}

TEST_F(Lifecycle, OnlyRunningBehavioursThatOverrideAHookAreVisited) {
    for (int i = 0; i < 100; ++i)
        probe(world.create("idle"));
    auto& ticking = probe<TickingProbe>(world.create("ticking"));
    runFrames(1);
    // The hundred idle probes override none of these three hooks, so they add nothing to the
    // counts.
    for (const Tick tick : {Tick::PhysicsStep, Tick::Update, Tick::LateUpdate})
        EXPECT_EQ(world.tickingCount(tick), 1u);
    ticking.setEnabled(false);
    EXPECT_EQ(world.tickingCount(Tick::Update), 0u);
}

TEST_F(Lifecycle, AHookMaySwitchOrDestroyWhatIsBeingWoken) {
    Handle<Object> doomed;
    world.build("root", [&](Object& root) {
        Object& off = root.addChild("off");
        doomed = root.addChild("doomed");
        // Objects wake in tree order, so this runs before doomed has had its turn. "off" then
        // never gets its enable hook, and doomed, destroyed before its create, gets no hook at
        // all.
        probe(off).on["create"] = [&] {
            off.setActive(false);
            doomed->destroyNow();
        };
        probe(*doomed);
        auto& bouncing = probe(root.addChild("bouncing"));
        // Disabling from inside the enable hook runs the disable hook at once, and no start
        // follows in the frame.
        bouncing.on["enable"] = [&bouncing] { bouncing.setEnabled(false); };
    });
    runFrames(1);
    EXPECT_THAT(take(), ElementsAre("off create", "bouncing create", "bouncing enable", "bouncing disable"));
    EXPECT_FALSE(doomed);
}

TEST_F(Lifecycle, DestructionIsDeferredHappensOnceAndNullsHandles) {
    const Handle<Object> parent = world.create("parent");
    const Handle<Probe> first = probe(*parent);
    const Handle<Probe> second = probe(parent->addChild("child"));
    // Handles to the parent and to the child's probe must still hold while the first destroy hook
    // runs.
    first->on["destroy"] = [&] { EXPECT_TRUE(parent && second); };
    runFrames(1);
    take();

    parent->destroy();
    parent->destroy();
    // The child is asked for by itself as well as through its parent, and must still be destroyed
    // once.
    second->object().destroy();
    EXPECT_TRUE(parent && first && second);
    runFrames(1);
    // The whole tree is disabled before the first destroy hook runs.
    EXPECT_THAT(take(), ElementsAre("parent disable", "child disable", "parent destroy", "child destroy"));
    EXPECT_FALSE(parent || first || second);
    EXPECT_THAT(world.roots(), IsEmpty());
}

TEST_F(Lifecycle, OneBehaviourCanDestroyItselfOrItsParentInMidCall) {
    Object& object = world.create("a");
    const Handle<TickingProbe> quitter = probe<TickingProbe>(object);
    quitter->on["update"] = [&] { quitter->destroyBehaviourNow(); };
    auto& child = probe(object.addChild("child"));
    // The child's destroy hook destroys its parent, whose tree still contains the child. The child
    // must not be destroyed a second time by that.
    child.on["destroy"] = [&] { object.destroyNow(); };
    take();

    // 0.01 seconds are less than one physics step, so no "a step" appears. No late update appears
    // either, as the behaviour is gone after its update.
    runFrames(1, 0.01f);
    EXPECT_THAT(take(), ElementsAre("a start", "child start", "a update", "a disable", "a destroy"));
    EXPECT_FALSE(quitter || object.get<Probe>());

    child.object().destroyNow();
    EXPECT_THAT(take(), ElementsAre("child disable", "child destroy"));
    EXPECT_THAT(world.roots(), IsEmpty());
    // A further frame shows that the emptied world still runs.
    runFrames(1);
}

TEST_F(Lifecycle, ASceneWakesTogetherAndOnlyKeptRootsSurviveIt) {
    world.registry().addScene("First", [&](World& first) {
        // b is created after a, yet a's create hook finds it: the scene is built completely before
        // anything in it wakes.
        probe(first.create("a")).on["create"] = [&] { world.findByName("b")->keepAcrossScenes(); };
        probe(first.create("b"));
    });
    world.registry().addScene("Second", [](World&) {});

    world.loadScene("First");
    runFrames(1);
    EXPECT_THAT(take(), ElementsAre("a create", "b create", "a enable", "b enable", "a start", "b start"));

    world.time().setScale(0);
    // The asynchronous load leaves the old scene in place for one frame and changes it in the
    // second. A time scale of zero does not hold it up.
    world.loadSceneAsync("Second");
    runFrames(1);
    EXPECT_EQ(world.sceneName(), "First");
    runFrames(1);
    EXPECT_EQ(world.sceneName(), "Second");
    EXPECT_THAT(take(), ElementsAre("a disable", "a destroy"));
    EXPECT_TRUE(world.find<Probe>());
}

TEST_F(Lifecycle, OneBehaviourCanBeDestroyedAtTheFramesEndAndInactiveOnesStillTakeDirectCalls) {
    Object& object = world.create("a");
    Probe& kept = probe(object);
    const Handle<Probe> doomed = probe(object);
    runFrames(1);
    take();

    doomed->destroyBehaviour();
    // Asking twice must not run the destroy hook twice.
    doomed->destroyBehaviour();
    EXPECT_TRUE(doomed);
    // Both probes write "a disable" here, doomed included, since it lives until the end of the
    // frame. It is not disabled again when it is destroyed.
    object.setActive(false);
    kept.on["call"] = [&] { journal.emplace_back("called while inactive"); };
    kept.on["call"]();
    runFrames(1);
    EXPECT_THAT(take(), ElementsAre("a disable", "a disable", "called while inactive", "a destroy"));
    EXPECT_FALSE(doomed);
    EXPECT_EQ(object.behaviours().size(), 1u);
    EXPECT_EQ(object.get<Probe>(), &kept);
}

TEST_F(Lifecycle, UnknownScenesAndTemplatesAreErrorsThatChangeNothing) {
    world.create("stays");
    EXPECT_FALSE(world.loadScene("Nowhere"));
    EXPECT_FALSE(world.instantiate("Prefabs/Nothing"));
    // Frames are run so that a load wrongly left pending would show by removing "stays".
    runFrames(2);
    EXPECT_EQ(world.roots().size(), 1u);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("Nowhere"), HasSubstr("Prefabs/Nothing")));
}

} // namespace
} // namespace scene
