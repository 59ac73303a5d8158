/*
 * Tests when a routine's waits resume, where in the frame that happens, how nested and spawned
 * routines share a turn, and what ends a routine. A typical test gets an owner from MakeOwner,
 * starts a routine on it, advances the world with Step and compares the journal with an expected
 * list. Journal::Take empties the journal as it reads it, so a list covers what happened since the
 * last Take.
 */
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/system/Log.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::NextFrame;
using engine::Routine;
using engine::RoutineId;
using engine::Time;
using engine::WaitForSeconds;
using engine::WaitUntil;
using Entries = Journal::Entries;

class RoutineTest : public EngineTest {
protected:
    // A quiet, started probe on a fresh object, for routines to run on.
    Probe& MakeOwner(std::string name = "Owner") {
        Probe& probe = MakeProbe(std::move(name));
        probe.quiet = true;
        // Gets Start out of the way and brings the frame count to 1, so the tests below can use
        // frame 0 to mean "not resumed yet".
        Step();
        Journal::Take();
        return probe;
    }
};

// Keeps a note in the journal when the routine frame that holds it is freed.
struct Releaser {
    std::string name;
    ~Releaser() { Journal::Record(name + " released"); }
};

// Writes through `frame` after the wait, so the variable it points to must outlive the routine.
Routine RecordFrameAfter(float seconds, bool realtime, std::uint64_t* frame) {
    if (realtime) co_await engine::WaitForSecondsRealtime{seconds};
    else co_await WaitForSeconds{seconds};
    *frame = Time::frameCount();
}

// The name is taken by value because a coroutine keeps its parameters in its frame; a reference to
// the caller's temporary would dangle after the first wait.
Routine Ticker(std::string name) {
    // The loop below has no end, so "released" is recorded when the suspended frame is destroyed
    // from outside.
    Releaser releaser{name};
    for (;;) {
        co_await NextFrame{};
        Journal::Record(name + " ticks");
    }
}

Routine HoldsATicker() {
    Releaser releaser{"outer"};
    // The awaited Ticker is a temporary built after `releaser`, and a frame is torn down in
    // reverse order, so "inner released" comes before "outer released".
    co_await Ticker("inner");
}

Routine Child(std::string name, int frames) {
    Journal::Record(name + " begins");
    // With `frames` at 0 nothing is awaited, and the routine begins and ends in one go.
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    Journal::Record(name + " ends");
}

Routine ParentOfTwo() {
    Journal::Record("parent begins");
    co_await Child("child", 2);
    Journal::Record("parent continues");
    co_await Child("instant child", 0);
    Journal::Record("parent ends");
}

TEST_F(RoutineTest, WaitForSecondsResumesAtTheFirstFrameThatReachesTheScaledTime) {
    struct Case {
        float seconds;
        float timeScale;
        bool realtime;
        std::uint64_t frames;
    };
    // A Step lasts 0.02 seconds, as 50 frames for 1 second show. Scaled counts are seconds / (0.02
    // * scale), rounded up: 0.05 / 0.02 = 2.5 gives 3, and 0.3 / 0.04 = 7.5 gives 8. Zero seconds
    // still costs a frame, and a realtime wait ignores the scale, so it ends even at scale 0.
    const Case cases[] = {
        {0, 1, false, 1},      {0.05f, 1, false, 3},   {0.1f, 1, false, 5},  {1, 1, false, 50},
        {2.5f, 1, false, 125}, {0.1f, 0.5f, false, 10}, {0.3f, 2, false, 8}, {0.1f, 0, true, 5},
        {0.1f, 0.5f, true, 5},
    };
    Probe& owner = MakeOwner();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + (c.realtime ? " real" : " scaled") + " seconds at scale " +
                     std::to_string(c.timeScale));
        Time::SetTimeScale(c.timeScale);
        Step();  // the scale applies from the next frame
        const std::uint64_t started = Time::frameCount();
        std::uint64_t resumed = 0;
        owner.StartCoroutine(RecordFrameAfter(c.seconds, c.realtime, &resumed));
        // The cap turns a wait that does not end into a failed check instead of an endless loop:
        // `resumed` stays 0 and the unsigned difference below wraps to a huge number.
        for (int i = 0; i < 1000 && resumed == 0; ++i) Step();
        EXPECT_EQ(resumed - started, c.frames);
    }
}

TEST_F(RoutineTest, ScaledWaitsStandStillWhileTimeStands) {
    Probe& owner = MakeOwner();
    Time::SetTimeScale(0);
    std::uint64_t resumed = 0;
    owner.StartCoroutine(RecordFrameAfter(0.02f, false, &resumed));
    // These are frames 2 to 201. They add no scaled time, so even a wait of one frame's length
    // stays pending.
    Step(200);
    EXPECT_EQ(resumed, 0u);
    Time::SetTimeScale(1);
    Step(2);
    EXPECT_EQ(resumed, 202u) << "started in frame 1, it needs the first frame of running time";
}

TEST_F(RoutineTest, RoutinesResumeAfterUpdateAndBeforeLateUpdate) {
    Probe& probe = MakeProbe("P");
    bool released = false;
    probe.on["Update"] = [&](Probe& self) {
        // The coroutine lambda captures nothing and gets the flag as a parameter, because the
        // closure is a temporary that is gone after this statement while the coroutine lives on.
        if (Time::frameCount() == 1)
            self.StartCoroutine([](bool& flag) -> Routine {
                Journal::Record("begins");
                co_await NextFrame{};
                Journal::Record("next frame");
                co_await WaitUntil{[] { return true; }};
                Journal::Record("condition held at once");
                co_await WaitUntil{[&flag] { return flag; }};
                Journal::Record("condition met");
            }(released));
        if (Time::frameCount() == 5) released = true;
    };
    Journal::Take();
    // The first part of the routine runs inside Update, within StartCoroutine; later parts run
    // between Update and LateUpdate. A WaitUntil whose condition already holds still costs a
    // frame: awaited in frame 2, it passes in frame 3. The flag is set in the Update of frame 5
    // and is seen in that same frame.
    const std::vector<Entries> frames = {
        {"P.Start", "P.FixedUpdate", "P.Update", "begins", "P.LateUpdate"},
        {"P.FixedUpdate", "P.Update", "next frame", "P.LateUpdate"},
        {"P.FixedUpdate", "P.Update", "condition held at once", "P.LateUpdate"},
        {"P.FixedUpdate", "P.Update", "P.LateUpdate"},
        {"P.FixedUpdate", "P.Update", "condition met", "P.LateUpdate"},
        {"P.FixedUpdate", "P.Update", "P.LateUpdate"},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        Step();
        EXPECT_EQ(Journal::Take(), frames[i]);
    }
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAsAStepOfTheAwaitingOne) {
    Probe& owner = MakeOwner();
    owner.StartCoroutine(ParentOfTwo());
    // StartCoroutine runs the parent, and the child it awaits, up to the first real wait before it
    // returns, so both entries are there without a Step.
    EXPECT_EQ(Journal::Take(), (Entries{"parent begins", "child begins"}));
    Step();
    EXPECT_TRUE(Journal::Take().empty());
    Step();
    // The child's second wait ends in this frame, and the parent runs on to its end in the same
    // frame because the second child does not wait.
    EXPECT_EQ(Journal::Take(),
              (Entries{"child ends", "parent continues", "instant child begins", "instant child ends", "parent ends"}));
    EXPECT_EQ(world.routines().ActiveCount(), 0u);
}

TEST_F(RoutineTest, ARoutineStartedByARoutineRunsToItsFirstWaitAtOnce) {
    Probe& owner = MakeOwner();
    owner.StartCoroutine([](Probe& self) -> Routine {
        co_await NextFrame{};
        Journal::Record("spawner");
        // The new routine runs to its first wait inside this call. That wait is not resumed in the
        // frame under way, so "spawned ends" comes with the next Step.
        self.StartCoroutine(Child("spawned", 1));
        Journal::Record("spawner goes on");
    }(owner));
    Step();
    EXPECT_EQ(Journal::Take(), (Entries{"spawner", "spawned begins", "spawner goes on"}));
    Step();
    EXPECT_EQ(Journal::Take(), (Entries{"spawned ends"}));
}

TEST_F(RoutineTest, ARoutineThatEndsAtOnceIsStartedAndForgotten) {
    Probe& owner = MakeOwner();
    const RoutineId id = owner.StartCoroutine([]() -> Routine {
        Journal::Record("done at once");
        co_return;
    }());
    EXPECT_NE(id, 0u);
    EXPECT_EQ(Journal::Take(), (Entries{"done at once"}));
    EXPECT_EQ(world.routines().ActiveCount(), 0u);
    owner.StopCoroutine(id);  // stopping what has ended is harmless
    Step();
}

TEST_F(RoutineTest, StoppedRoutinesEndAndFreeTheirFramesNestedOnesIncluded) {
    struct Case {
        const char* name;
        std::function<void(Probe&, RoutineId)> stop;
        Entries expected;
    };
    const Entries released = {"inner released", "outer released"};
    // In each case both frames must be freed, the awaited one first. Where the object or component
    // goes too, OnDisable comes before the release and OnDestroy after it.
    const Case cases[] = {
        {"StopCoroutine", [](Probe& p, RoutineId id) { p.StopCoroutine(id); }, released},
        {"StopAllCoroutines", [](Probe& p, RoutineId) { p.StopAllCoroutines(); }, released},
        {"deactivate the object", [](Probe& p, RoutineId) { p.gameObject().SetActive(false); },
         {"X.OnDisable", "inner released", "outer released"}},
        {"deactivate the parent",
         [](Probe& p, RoutineId) { p.transform().parent()->gameObject().SetActive(false); },
         {"X.OnDisable", "inner released", "outer released"}},
        // Destroy waits for the end of the frame, so the routine has one more turn.
        {"Destroy the object", [](Probe& p, RoutineId) { engine::Destroy(&p.gameObject()); },
         {"inner ticks", "X.OnDisable", "inner released", "outer released", "X.OnDestroy"}},
        {"Destroy the component", [](Probe& p, RoutineId) { engine::Destroy(&p); },
         {"inner ticks", "X.OnDisable", "inner released", "outer released", "X.OnDestroy"}},
        {"DestroyImmediate the object", [](Probe& p, RoutineId) { engine::DestroyImmediate(&p.gameObject()); },
         {"X.OnDisable", "inner released", "outer released", "X.OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = GameObject::Create("Parent");
        Probe& probe = MakeChildProbe("X", *parent);
        probe.quiet = true;
        const RoutineId id = probe.StartCoroutine(HoldsATicker());
        Step();
        EXPECT_EQ(Journal::Take(), (Entries{"X.Awake", "X.OnEnable", "X.Start", "inner ticks"}));
        c.stop(probe, id);
        // Runs on for several frames so that a routine that survived its stop would show up as
        // extra ticks.
        Step(3);
        EXPECT_EQ(Journal::Take(), c.expected);
        EXPECT_EQ(world.routines().ActiveCount(), 0u);
        engine::DestroyImmediate(parent);
        Journal::Take();
    }
}

TEST_F(RoutineTest, StoppingOneRoutineLeavesTheOthers) {
    Probe& owner = MakeOwner();
    const RoutineId first = owner.StartCoroutine(Ticker("first"));
    owner.StartCoroutine(Ticker("second"));
    Step();
    owner.StopCoroutine(first);
    Step();
    EXPECT_EQ(Journal::Take(), (Entries{"first ticks", "second ticks", "first released", "second ticks"}));
}

TEST_F(RoutineTest, SwitchingTheComponentOffKeepsItsRoutinesRunning) {
    Probe& owner = MakeOwner("X");
    owner.StartCoroutine(Ticker("ticker"));
    // Disabling the component calls OnDisable, as deactivating its object does, but leaves its
    // routines alone.
    owner.SetEnabled(false);
    Step(2);
    EXPECT_EQ(Journal::Take(), (Entries{"X.OnDisable", "ticker ticks", "ticker ticks"}));
}

TEST_F(RoutineTest, ARoutineCannotStartOnAnInactiveObject) {
    Probe& owner = MakeOwner();
    owner.gameObject().SetActive(false);
    // The routine is dropped before its body begins: the journal gets neither a tick nor "never
    // released", even once the object is active again.
    EXPECT_EQ(owner.StartCoroutine(Ticker("never")), 0u);
    EXPECT_TRUE(traces.Contains("log", "routine not started"));
    owner.gameObject().SetActive(true);
    Step(2);
    EXPECT_EQ(Journal::Take(), (Entries{"Owner.OnDisable", "Owner.OnEnable"}));
}

TEST_F(RoutineTest, AnErrorInARoutineIsLoggedAndEndsOnlyThatRoutine) {
    Probe& owner = MakeOwner();
    owner.StartCoroutine(Ticker("healthy"));
    owner.StartCoroutine([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("the rifle jammed");
    }());
    owner.StartCoroutine([]() -> Routine {
        // The inner error comes out of this co_await, so it ends the awaiting routine as well.
        co_await []() -> Routine {
            co_await NextFrame{};
            throw std::runtime_error("the scope fogged");
        }();
        Journal::Record("parent went on");
    }());
    owner.StartCoroutine([]() -> Routine {
        // This throws within StartCoroutine, which still does not pass it on to the caller. The
        // unreachable co_return makes the lambda a coroutine; without it the throw would happen
        // while the argument is evaluated, before StartCoroutine is entered.
        throw 42;
        co_return;
    }());
    owner.StartCoroutine([]() -> Routine {
        co_await WaitUntil{[]() -> bool { throw std::runtime_error("the wind gauge broke"); }};
        Journal::Record("went on after a broken condition");
    }());
    EXPECT_NO_THROW(Step(3));
    EXPECT_EQ(Journal::Take(), (Entries{"healthy ticks", "healthy ticks", "healthy ticks"}));
    for (const char* message : {"the rifle jammed", "the scope fogged", "unknown exception", "the wind gauge broke"})
        EXPECT_TRUE(traces.Contains("log", message)) << message;
    EXPECT_EQ(world.routines().ActiveCount(), 1u);
}

TEST_F(RoutineTest, InvokeCallsAfterScaledSecondsUnlessTheObjectGoesInactive) {
    Probe& owner = MakeOwner();
    int calls = 0;
    owner.Invoke([&] { ++calls; }, 0.1f);
    // 0.1 seconds are five frames of 0.02, so after four the call is still due.
    Step(4);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    Step(10);
    EXPECT_EQ(calls, 1);

    owner.Invoke([&] { ++calls; }, 0.1f);
    Step(2);
    // Two of the five frames have passed. Going inactive drops the pending call, and activating
    // the object again does not bring it back.
    owner.gameObject().SetActive(false);
    owner.gameObject().SetActive(true);
    Step(10);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace enginetest
