/*
 * Checks the order in which a world runs component hooks, routines, systems and rendering, and how
 * activation, destruction, shutdown and throwing hooks fit into it. Probes write "label.Hook"
 * entries to the shared Journal, the test steps the world, and the entries taken back are compared
 * in exact order. Taking also empties the journal, so a test often does it once just to drop the
 * entries of its own set-up. Handles tell whether a target still exists, which a raw pointer
 * cannot.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/routines/Routine.h"
#include "engine/system/Log.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Handle;
using Entries = Journal::Entries;

class WorldLifecycleTest : public EngineTest {};

// Stands in for physics and the other systems: journals every call it gets.
class StepRecorder : public engine::WorldSystem {
public:
    void BeginFrame() override { Journal::Record("begin frame"); }
    void AfterFixedUpdate() override { Journal::Record("physics"); }
    void AfterRoutines() override { Journal::Record("after routines"); }
    void EndOfFrame() override { Journal::Record("end of frame"); }
    // The name is read while the object still exists; the entry lands after the object's own
    // OnDestroy.
    void OnObjectDestroyed(GameObject& object) override { Journal::Record("forget " + object.name()); }
};

// The label is taken by value, so the coroutine frame owns a copy that outlives the caller's
// argument. The wait comes before the first entry, so starting the routine records nothing by
// itself. The loop has no end of its own: the routine runs until something stops it.
engine::Routine TickEveryFrame(std::string label) {
    for (;;) {
        co_await engine::NextFrame{};
        Journal::Record(label + ".routine");
    }
}

TEST_F(WorldLifecycleTest, AFrameRunsItsPhasesInOrder) {
    StepRecorder physics;
    world.AddSystem(physics);
    world.SetRenderCallback([] { Journal::Record("render"); });
    Probe& a = MakeProbe("A");
    Probe& b = MakeProbe("B");
    a.StartCoroutine(TickEveryFrame("A"));
    // Input is sampled before the Start phase, so a key pressed between frames is already down in
    // Start.
    a.on["Start"] = [](Probe&) { Journal::Record(engine::Input::GetKeyDown("Space") ? "input sampled" : "no input"); };
    // Destroy only marks B here: B still gets its Update and LateUpdate in this frame and is torn
    // down after "end of frame". The erase makes this a one-time action and comes last, because it
    // drops the map entry that holds this closure.
    a.on["Update"] = [target = Handle<GameObject>(&b.gameObject())](Probe& self) {
        engine::Destroy(target.Get());
        self.on.erase("Update");
    };
    EXPECT_EQ(Journal::Take(), (Entries{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));

    world.inputFeed().KeyDown("Space");
    // A frame twice the usual length holds two fixed steps, each followed by the systems'
    // AfterFixedUpdate, but still one Update.
    Step(1, 2 * kFrame);
    EXPECT_EQ(Journal::Take(), (Entries{"begin frame", "A.Start", "input sampled", "B.Start",       //
                                        "A.FixedUpdate", "B.FixedUpdate", "physics",                //
                                        "A.FixedUpdate", "B.FixedUpdate", "physics",                //
                                        "A.Update", "B.Update", "A.routine", "after routines",      //
                                        "A.LateUpdate", "B.LateUpdate", "render", "end of frame",   //
                                        "B.OnDisable", "B.OnDestroy", "forget B"}));
    // A frame of the usual length has one fixed step. A does not start again, and nothing of B is
    // left.
    Step();
    EXPECT_EQ(Journal::Take(), (Entries{"begin frame", "A.FixedUpdate", "physics", "A.Update", "A.routine",
                                        "after routines", "A.LateUpdate", "render", "end of frame"}));
    // The recorder is a local of this test while the world belongs to the fixture, so it is taken
    // out before it goes out of scope.
    world.RemoveSystem(physics);
}

TEST_F(WorldLifecycleTest, InstantiateAwakensTheCopyAtOnceAndStartsItNextFrame) {
    // The original sits under an inactive parent, so it never wakes and adds nothing to the
    // journal. The copy is made without that parent and is therefore active at once.
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->SetActive(false);
    Probe& original = MakeChildProbe("Bullet", *shelf);
    Probe& gun = MakeProbe("Gun");
    gun.quiet = true;
    EXPECT_EQ(Journal::Take(), (Entries{"Gun.Awake", "Gun.OnEnable"}));

    Handle<Probe> copy;
    gun.on["Update"] = [&](Probe& self) {
        GameObject* made = engine::Instantiate(original.gameObject());
        Journal::Record("returned");
        copy = made->GetComponent<Probe>();
        copy->label = "Copy";  // set between OnEnable and Start
        self.on.erase("Update");
    };
    Step();
    // "returned" comes after the copy's Awake and OnEnable, so both run inside Instantiate. The
    // copy gets neither Start nor any update in the frame that made it, although it was created
    // during Update.
    EXPECT_EQ(Journal::Take(), (Entries{"Gun.Start", "Bullet.Awake", "Bullet.OnEnable", "returned"}));
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->gameObject().activeInHierarchy());
    EXPECT_EQ(copy->transform().parent(), nullptr);

    Step();
    // The label set after Instantiate shows from Start on. The copy is not quiet, so its first
    // full frame lists its update hooks too.
    EXPECT_EQ(Journal::Take(), (Entries{"Copy.Start", "Copy.FixedUpdate", "Copy.Update", "Copy.LateUpdate"}));
}

TEST_F(WorldLifecycleTest, ComponentCreatedInactiveAwakensWhenItsObjectFirstBecomesActive) {
    GameObject* door = GameObject::Create("Door");
    door->SetActive(false);
    // A quiet probe still journals Awake, OnEnable, Start, OnDisable and OnDestroy, but not its
    // per-frame hooks.
    door->AddComponent<Probe>()->quiet = true;
    Step(2);
    EXPECT_TRUE(Journal::Take().empty());

    struct Case {
        bool activate;
        Entries atOnce;
        Entries nextFrame;
    };
    // The rows act on the same object one after the other, so each starts from the state the row
    // before left and their order matters.
    const Case cases[] = {
        {true, {"Door.Awake", "Door.OnEnable"}, {"Door.Start"}},
        {false, {"Door.OnDisable"}, {}},
        {true, {"Door.OnEnable"}, {}},  // neither a second Awake nor a second Start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activate ? "activate" : "deactivate");
        door->SetActive(c.activate);
        EXPECT_EQ(Journal::Take(), c.atOnce);
        Step();
        EXPECT_EQ(Journal::Take(), c.nextFrame);
    }
}

TEST_F(WorldLifecycleTest, StartWaitsUntilTheComponentIsActiveAtAStartPhase) {
    Probe& probe = MakeProbe("Lamp");
    probe.quiet = true;
    // The probe woke when it was made, but it goes off before any Start phase has run, so its
    // Start stays pending.
    probe.gameObject().SetActive(false);
    EXPECT_EQ(Journal::Take(), (Entries{"Lamp.Awake", "Lamp.OnEnable", "Lamp.OnDisable"}));
    Step(2);
    EXPECT_TRUE(Journal::Take().empty());
    EXPECT_EQ(probe.updates, 0);

    probe.gameObject().SetActive(true);
    Step();
    EXPECT_EQ(Journal::Take(), (Entries{"Lamp.OnEnable", "Lamp.Start"}));
    // The first Update falls in the same frame as Start, so one step after activation gives one
    // update.
    EXPECT_EQ(probe.updates, 1);
}

TEST_F(WorldLifecycleTest, ActivationCascadesToActiveDescendantsAndDeactivationStopsTheirRoutines) {
    Probe& parent = MakeProbe("P");
    Probe& child = MakeChildProbe("C", parent.gameObject());
    Probe& grandchild = MakeChildProbe("G", child.gameObject());
    for (Probe* probe : {&parent, &child, &grandchild}) probe->quiet = true;
    // G has had Awake and OnEnable by now but no Start; the third row of the table below depends
    // on that.
    grandchild.gameObject().SetActive(false);
    parent.StartCoroutine(TickEveryFrame("P"));
    child.StartCoroutine(TickEveryFrame("C"));
    Step();
    EXPECT_EQ(Journal::Take(), (Entries{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable", "G.Awake", "G.OnEnable",
                                        "G.OnDisable", "P.Start", "C.Start", "P.routine", "C.routine"}));

    struct Case {
        const char* object;
        bool activate;
        Entries expected;
    };
    // The rows build on each other. Switching P off reaches C but not G, which is already off.
    // Switching C off later takes the active G with it, so the next switch of P reports P alone. C
    // then comes on without a hook, because its parent is off, and the last row brings all three
    // back. Only G starts here, as the others started before the table.
    const Case cases[] = {
        {"P", false, {"P.OnDisable", "C.OnDisable"}},
        {"P", true, {"P.OnEnable", "C.OnEnable"}},  // the routines stay stopped, G stays off
        {"G", true, {"G.OnEnable", "G.Start"}},  // awake before its first frame, it never started
        {"C", false, {"C.OnDisable", "G.OnDisable"}},
        {"P", false, {"P.OnDisable"}},
        {"C", true, {}},  // its parent is still off
        {"P", true, {"P.OnEnable", "C.OnEnable", "G.OnEnable"}},
    };
    const std::map<std::string, GameObject*> objects = {
        {"P", &parent.gameObject()}, {"C", &child.gameObject()}, {"G", &grandchild.gameObject()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.object) + (c.activate ? " on" : " off"));
        objects.at(c.object)->SetActive(c.activate);
        // Two frames give a routine that survived its object's deactivation the chance to show up
        // as an extra entry.
        Step(2);
        EXPECT_EQ(Journal::Take(), c.expected);
    }
    // Deactivation ends routines rather than pausing them: P and C are active again by now, yet
    // nothing is left running.
    EXPECT_EQ(world.routines().ActiveCount(), 0u);
}

TEST_F(WorldLifecycleTest, SwitchingAComponentOffStopsItsUpdatesButNotItsRoutines) {
    Probe& probe = MakeProbe("P");
    probe.StartCoroutine(TickEveryFrame("P"));
    Step();
    Journal::Take();

    // This switches off one component, not its object. The object stays active in the hierarchy,
    // and that is what the routine depends on, so it ticks on while the update hooks stop.
    probe.SetEnabled(false);
    EXPECT_EQ(Journal::Take(), (Entries{"P.OnDisable"}));
    EXPECT_FALSE(probe.enabled());
    EXPECT_FALSE(probe.isActiveAndEnabled());
    EXPECT_TRUE(probe.gameObject().activeInHierarchy());
    Step();
    EXPECT_EQ(Journal::Take(), (Entries{"P.routine"}));

    probe.SetEnabled(true);
    Step();
    // OnEnable runs inside SetEnabled, before the frame. There is no second Start, and the routine
    // goes on without having been started anew.
    EXPECT_EQ(Journal::Take(), (Entries{"P.OnEnable", "P.FixedUpdate", "P.Update", "P.routine", "P.LateUpdate"}));
}

TEST_F(WorldLifecycleTest, ComponentSwitchedOffBeforeItsFirstFrameStartsWhenSwitchedOn) {
    Probe& probe = MakeProbe("P");
    probe.quiet = true;
    // Switched off before the first Start phase, the component keeps its Start pending, just as
    // one on a deactivated object does.
    probe.SetEnabled(false);
    Step(3);
    EXPECT_EQ(Journal::Take(), (Entries{"P.Awake", "P.OnEnable", "P.OnDisable"}));
    EXPECT_EQ(probe.updates, 0);

    probe.SetEnabled(true);
    Step();
    EXPECT_EQ(Journal::Take(), (Entries{"P.OnEnable", "P.Start"}));
    EXPECT_EQ(probe.updates, 1);
}

TEST_F(WorldLifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameForTheWholeSubtree) {
    Probe& root = MakeProbe("Root");
    Probe& child = MakeChildProbe("Child", root.gameObject());
    Probe& grandchild = MakeChildProbe("Grandchild", child.gameObject());
    Probe& sleeper = MakeChildProbe("Sleeper", root.gameObject());  // awake once, then switched off
    sleeper.gameObject().SetActive(false);
    GameObject* unborn = GameObject::Create("Unborn");  // never active: no hook at all
    unborn->SetActive(false);
    unborn->transform().SetParent(&root.transform(), false);
    unborn->AddComponent<Probe>();
    Probe& killer = MakeProbe("Killer");
    for (Probe* probe : {&root, &child, &grandchild, &sleeper, &killer}) probe->quiet = true;
    // The handles are taken before anything is destroyed. Afterwards the references and pointers
    // above must not be used, and only the handles can still be asked.
    const std::vector<Handle<GameObject>> doomed = {&root.gameObject(), &child.gameObject(),
                                                    &grandchild.gameObject(), &sleeper.gameObject(), unborn};
    const std::vector<Handle<Probe>> doomedProbes = {&root, &child, &grandchild, &sleeper,
                                                     unborn->GetComponent<Probe>()};
    // The hook runs although the killer is quiet: quiet mutes the journal entries, not the actions
    // a test has set.
    killer.on["Update"] = [&](Probe& self) {
        engine::Destroy(&root.gameObject());
        self.on.erase("Update");
    };
    // LateUpdate comes after the Update that asked for the destruction, so the handle still reads
    // present in that frame and absent in the next.
    killer.on["LateUpdate"] = [&](Probe&) { Journal::Record(doomed[0] ? "still there" : "gone"); };
    Journal::Take();
    // Root, Child, Grandchild, Sleeper, Unborn and Killer: inactive objects count too.
    EXPECT_EQ(world.objectCount(), 6u);

    Step();
    // The whole subtree is disabled from the top down before the first OnDestroy runs. Sleeper was
    // already off, so it gets OnDestroy without another OnDisable, and Unborn never woke, so it
    // gets neither.
    EXPECT_EQ(Journal::Take(),
              (Entries{"Root.Start", "Child.Start", "Grandchild.Start", "Killer.Start", "still there",  //
                       "Root.OnDisable", "Child.OnDisable", "Grandchild.OnDisable",                   //
                       "Root.OnDestroy", "Child.OnDestroy", "Grandchild.OnDestroy", "Sleeper.OnDestroy"}));
    for (const auto& handle : doomed) EXPECT_FALSE(handle);
    for (const auto& handle : doomedProbes) EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(world.objectCount(), 1u);
    ASSERT_NE(world.activeScene(), nullptr);
    EXPECT_EQ(world.activeScene()->rootObjects(), (std::vector<GameObject*>{&killer.gameObject()}));
    Step();
    EXPECT_EQ(Journal::Take(), (Entries{"gone"}));
}

TEST_F(WorldLifecycleTest, DestroyWithADelayWaitsScaledSeconds) {
    struct Case {
        float delay;
        float timeScale;
        int frames;
    };
    // A plain step is 0.02 s of game time at scale 1. A delay of 0.05 is passed on the third frame
    // (0.06), 0.1 at half speed takes ten frames of 0.01, and 0.3 at double speed takes eight of
    // 0.04. A zero delay still waits for the end of one frame.
    const Case cases[] = {{0, 1, 1}, {0.05f, 1, 3}, {0.1f, 1, 5}, {1, 1, 50}, {0.1f, 0.5f, 10}, {0.3f, 2, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE("delay " + std::to_string(c.delay) + " at scale " + std::to_string(c.timeScale));
        engine::Time::SetTimeScale(c.timeScale);
        Step();  // the scale applies from the next frame
        Handle<GameObject> target = GameObject::Create("Target");
        engine::Destroy(target.Get(), c.delay);
        int frames = 0;
        // The limit turns a target that is never destroyed into a failed count instead of an
        // endless loop.
        while (target && frames < 1000) {
            Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(WorldLifecycleTest, DelayedDestroyNeverComesWhileTimeStands) {
    engine::Time::SetTimeScale(0);
    Handle<GameObject> target = GameObject::Create("Target");
    // The delay is shorter than one 0.02 s frame, so at normal speed it would be over almost at
    // once; at scale 0 a hundred frames do not use it up.
    engine::Destroy(target.Get(), 0.01f);
    Step(100);
    EXPECT_TRUE(target);
    engine::Time::SetTimeScale(1);
    Step(2);
    EXPECT_FALSE(target);
}

TEST_F(WorldLifecycleTest, DestroyingTwiceIsHarmless) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> destroy;
    };
    // The comma operator runs the two calls from left to right. In the second case the delayed
    // request is still waiting when the plain one removes the object at the end of the first
    // frame, so it comes due for something already gone.
    const Case cases[] = {
        {"Destroy twice", [](GameObject* o) { engine::Destroy(o), engine::Destroy(o); }},
        {"Destroy now and later", [](GameObject* o) { engine::Destroy(o, 0.1f), engine::Destroy(o); }},
        {"Destroy then DestroyImmediate", [](GameObject* o) { engine::Destroy(o), engine::DestroyImmediate(o); }},
        {"Destroy what is gone", [](GameObject* o) {
             // The raw pointer dangles after DestroyImmediate. The handle reads null by then, so
             // Destroy is called with null and must accept it.
             Handle<GameObject> handle = o;
             engine::DestroyImmediate(o);
             engine::Destroy(handle.Get());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe& probe = MakeProbe("X");
        probe.quiet = true;
        Step();
        Journal::Take();
        c.destroy(&probe.gameObject());
        // Ten frames are 0.2 s, long enough for the 0.1 s request to come due as well.
        Step(10);
        EXPECT_EQ(Journal::Take(), (Entries{"X.OnDisable", "X.OnDestroy"}));
        EXPECT_EQ(world.objectCount(), 0u);
    }
}

TEST_F(WorldLifecycleTest, DestroyImmediateRunsTheHooksBeforeItReturns) {
    Probe& probe = MakeProbe("X");
    MakeChildProbe("Y", probe.gameObject());
    Journal::Take();
    engine::DestroyImmediate(&probe.gameObject());
    // No frame has run, so neither probe has started; both still get OnDisable and OnDestroy. The
    // order matches a deferred destruction, with the whole subtree disabled first.
    EXPECT_EQ(Journal::Take(), (Entries{"X.OnDisable", "Y.OnDisable", "X.OnDestroy", "Y.OnDestroy"}));
    EXPECT_EQ(world.objectCount(), 0u);
}

// A singleton that finds itself the second copy removes its whole object from Awake or OnEnable;
// the activation that called the hook must not touch the object or its components afterwards.
TEST_F(WorldLifecycleTest, AnObjectCanDestroyItselfAtOnceFromItsActivationHooks) {
    struct Case {
        const char* hook;
        Entries journal;  // the second probe never wakes
    };
    // Destroyed from Awake, the first probe was never enabled and so gets no OnDisable. Destroyed
    // from OnEnable, it was, and OnDisable comes before OnDestroy.
    const Case cases[] = {
        {"Awake", {"Copy.Awake", "Copy.OnDestroy"}},
        {"OnEnable", {"Copy.Awake", "Copy.OnEnable", "Copy.OnDisable", "Copy.OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        GameObject* copy = GameObject::Create("Copy");
        // The object stays inactive while it is put together, so both probes and the hook are in
        // place before Awake can run.
        copy->SetActive(false);
        Probe* first = copy->AddComponent<Probe>();
        copy->AddComponent<Probe>()->label = "Second";
        first->on[c.hook] = [](Probe& self) { engine::DestroyImmediate(&self.gameObject()); };
        const Handle<GameObject> handle = copy;
        Journal::Take();
        // The object is destroyed inside this call, so the raw pointer must not be used after it;
        // the handle shows that the object is gone.
        copy->SetActive(true);
        EXPECT_FALSE(handle);
        Step();
        EXPECT_EQ(Journal::Take(), c.journal);
        EXPECT_EQ(world.objectCount(), 0u);
    }
}

TEST_F(WorldLifecycleTest, DestructionAskedForByOnDestroyHappensInTheSameFrame) {
    Probe& first = MakeProbe("First");
    Probe& second = MakeProbe("Second");
    // Second is asked for only while First is being torn down at the end of the frame. It must go
    // in that same pass, so the single step below lists the hooks of both.
    first.on["OnDestroy"] = [target = Handle<GameObject>(&second.gameObject())](Probe&) {
        engine::Destroy(target.Get());
    };
    for (Probe* probe : {&first, &second}) probe->quiet = true;
    Step();
    Journal::Take();
    engine::Destroy(&first.gameObject());
    Step();
    EXPECT_EQ(Journal::Take(), (Entries{"First.OnDisable", "First.OnDestroy", "Second.OnDisable", "Second.OnDestroy"}));
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(WorldLifecycleTest, HooksMayChangeTheObjectThatIsBeingDestroyed) {
    Probe& probe = MakeProbe("X");
    Probe* sibling = probe.gameObject().AddComponent<Probe>();
    sibling->label = "Sibling";
    for (Probe* p : {&probe, sibling}) p->quiet = true;
    // Eight components are added while the object is being disabled, so its component list grows
    // in the middle of the teardown.
    probe.on["OnDisable"] = [](Probe& self) {
        for (int i = 0; i < 8; ++i) self.gameObject().AddComponent<Probe>()->label = "Late" + std::to_string(i);
    };
    // X has already had its OnDisable and is due for destruction when its sibling destroys it at
    // once. The count of one below shows that OnDestroy is not repeated for it.
    sibling->on["OnDisable"] = [&probe](Probe&) { engine::World::Current().DestroyImmediate(probe); };
    Step();
    Journal::Take();
    engine::Destroy(&probe.gameObject());
    Step();
    const Entries entries = Journal::Take();
    // Calling front() on an empty vector is undefined, so the test stops here if nothing was
    // recorded.
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front(), "X.OnDisable");
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "X.OnDestroy"), 1);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "Sibling.OnDestroy"), 1);
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(WorldLifecycleTest, DestroyingAComponentLeavesItsObject) {
    Probe& doomed = MakeProbe("X");
    Probe* kept = doomed.gameObject().AddComponent<Probe>();
    kept->label = "Kept";
    for (Probe* probe : {&doomed, kept}) probe->quiet = true;
    Step();
    Journal::Take();
    const Handle<Probe> handle = &doomed;
    // The object is fetched while the doomed probe exists, because the probe's reference is of no
    // use after the step.
    GameObject& object = doomed.gameObject();

    engine::Destroy(&doomed);
    EXPECT_EQ(object.GetComponent<Probe>(), &doomed) << "still there until the frame ends";
    Step();
    EXPECT_EQ(Journal::Take(), (Entries{"X.OnDisable", "X.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(object.GetComponent<Probe>(), kept);
    EXPECT_EQ(object.components().size(), 2u);  // the transform and the kept probe
    Step();
    // Three frames have run in this test, and the kept probe updated in each, including the one
    // that removed its neighbour.
    EXPECT_EQ(kept->updates, 3);
}

TEST_F(WorldLifecycleTest, TheTransformIsNotDestroyedOnItsOwn) {
    GameObject* object = GameObject::Create("X");
    // The request is refused with a log entry: the transform goes only with its object.
    engine::Destroy(&object->transform());
    Step();
    EXPECT_TRUE(traces.Contains("log", "a Transform cannot be destroyed on its own"));
    EXPECT_EQ(object->GetComponent<engine::Transform>(), &object->transform());
}

TEST_F(WorldLifecycleTest, HandlesReadAbsentOnceTheirTargetIsDestroyed) {
    Probe& probe = MakeProbe("X");
    const Handle<GameObject> object = &probe.gameObject();
    const Handle<Probe> component = &probe;
    // A handle to a derived type converts to one of its base, and both must turn empty together.
    const Handle<engine::Component> base = component;
    const Handle<engine::Transform> transform = &probe.transform();
    const Handle<Probe> copy = component;
    EXPECT_EQ(object.Get(), &probe.gameObject());
    EXPECT_EQ(base.Get(), &probe);
    EXPECT_TRUE(copy == component);

    engine::Destroy(&probe.gameObject());
    EXPECT_TRUE(object && component && base && transform) << "present until the end of the frame";
    Step();
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(component.Get(), nullptr);
    EXPECT_EQ(base.Get(), nullptr);
    EXPECT_EQ(transform.Get(), nullptr);
    EXPECT_FALSE(copy);
    // A handle whose target is gone compares equal to one that never had a target.
    EXPECT_TRUE(copy == Handle<Probe>());
}

TEST_F(WorldLifecycleTest, ShutdownDisablesAndDestroysEverything) {
    Probe& root = MakeProbe("Root");
    MakeChildProbe("Child", root.gameObject());
    root.StartCoroutine(TickEveryFrame("Root"));
    for (Probe* probe : root.gameObject().GetComponentsInChildren<Probe>()) probe->quiet = true;
    Step();
    Journal::Take();
    // Shutdown needs no frame to take effect: the hooks have run, and objects, routines and scenes
    // are gone when it returns.
    world.Shutdown();
    EXPECT_EQ(Journal::Take(), (Entries{"Root.OnDisable", "Child.OnDisable", "Root.OnDestroy", "Child.OnDestroy"}));
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_EQ(world.routines().ActiveCount(), 0u);
    EXPECT_TRUE(world.scenes().empty());
}

// A hook that throws is logged with the component and its object; its other hooks still run, and
// so does the rest of the frame for everyone else.
class HookExceptionTest : public EngineTest, public testing::WithParamInterface<const char*> {};

TEST_P(HookExceptionTest, IsLoggedAndTheFrameGoesOn) {
    const std::string hook = GetParam();
    Probe& steady = MakeProbe("Steady");
    GameObject* faulty = GameObject::Create("Faulty");
    // Kept inactive until the throwing action is set, because AddComponent on an active object
    // would already have run Awake and OnEnable.
    faulty->SetActive(false);
    Probe& probe = *faulty->AddComponent<Probe>();
    probe.on[hook] = [](Probe&) { throw std::runtime_error("jammed"); };
    faulty->SetActive(true);
    // Two frames cover Start and the three update hooks; the deactivation then runs OnDisable, and
    // the last frame runs OnDestroy.
    Step(2);
    faulty->SetActive(false);
    engine::Destroy(faulty);
    Step();

    // The log names the hook, the component type and the object's path, which begins with the
    // scene's name, followed by the exception's text.
    EXPECT_TRUE(traces.Contains("log", hook + " of Probe on \"" + "Untitled/Faulty\" stopped on an error: jammed"));
    const Entries journal = Journal::Take();
    // The throwing hook is in the list too, since a probe writes its entry before it runs the
    // action set for that hook.
    for (const char* each : {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"})
        EXPECT_NE(std::find(journal.begin(), journal.end(), std::string("Faulty.") + each), journal.end()) << each;
    // The healthy probe updated in all three frames, so no exception cut a frame short for it.
    EXPECT_EQ(steady.updates, 3);
}

INSTANTIATE_TEST_SUITE_P(Hooks, HookExceptionTest,
                         testing::Values("Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate", "OnDisable",
                                         "OnDestroy"));

}  // namespace
}  // namespace enginetest
