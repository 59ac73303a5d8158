/*
 * Feeds pointer, touch and key events to world.inputFeed(), steps the engine by a frame and
 * compares what the static Input queries then report. The pointer, axis, touch and key tests are
 * tables of frames run in order against one world, so each row starts from the state the rows
 * before it left, and rows can't be reordered freely. The last test feeds a key from inside a
 * frame to pin down when it becomes visible.
 */
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/input/Input.h"

namespace enginetest {
namespace {

using engine::Input;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;

class InputTest : public EngineTest {};

const char* PhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Stationary: return "stationary";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Canceled: return "canceled";
    }
    // Reached only by a value outside the enumerators. Having no default label lets the compiler
    // warn about an enumerator without a case.
    return "?";
}

// "0 began (10,10) +(0,0)" for each touch of this frame.
std::vector<std::string> TouchesNow() {
    std::vector<std::string> touches;
    // The list keeps index order, which the expected tables rely on: finger 0 comes before finger
    // 1 even in the frame where finger 1's event is fed first.
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        auto show = [](Vector2 v) {
            // The casts cut off fractions, so the touch tables use whole coordinates.
            return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y));
        };
        touches.push_back(std::to_string(t.fingerId) + " " + PhaseName(t.phase) + " (" + show(t.position) + ") +(" +
                          show(t.deltaPosition) + ")");
    }
    return touches;
}

TEST_F(InputTest, ThePointerReportsHoldingAndTheEdgesOfEachFrame) {
    struct Event {
        char kind;  // d(own), u(p), m(ove)
        Vector2 at;
    };
    struct Frame {
        std::vector<Event> events;
        // Held is the state at the end of the frame, while pressed and released tell what happened
        // within it. That is why a click inside one frame expects false, true, true.
        bool held, pressed, released;
        Vector2 position;
    };
    // An up without a hold gives no release but still moves the position, to (3,3). Two downs in
    // one frame make one press, and the position is that of the later one, (5,5).
    const Frame frames[] = {
        {{{'d', {10, 20}}}, true, true, false, {10, 20}},
        {{}, true, false, false, {10, 20}},
        {{{'m', {15, 25}}}, true, false, false, {15, 25}},
        {{{'u', {16, 25}}}, false, false, true, {16, 25}},
        {{}, false, false, false, {16, 25}},
        {{{'d', {1, 2}}, {'u', {1, 2}}}, false, true, true, {1, 2}},  // a click inside one frame
        {{{'u', {3, 3}}}, false, false, false, {3, 3}},                 // nothing was held
        {{{'d', {4, 4}}, {'d', {5, 5}}}, true, true, false, {5, 5}},
    };
    int number = 0;
    for (const Frame& frame : frames) {
        SCOPED_TRACE("frame " + std::to_string(++number));
        for (const Event& event : frame.events) {
            if (event.kind == 'd') world.inputFeed().PointerDown(event.at);
            if (event.kind == 'u') world.inputFeed().PointerUp(event.at);
            if (event.kind == 'm') world.inputFeed().PointerMove(event.at);
        }
        Step();
        EXPECT_EQ(Input::GetMouseButton(0), frame.held);
        EXPECT_EQ(Input::GetMouseButtonDown(0), frame.pressed);
        EXPECT_EQ(Input::GetMouseButtonUp(0), frame.released);
        EXPECT_EQ(Input::mousePosition(), frame.position);
        // The feed calls here name no button and count as button 0, so button 1 must stay silent
        // throughout.
        EXPECT_FALSE(Input::GetMouseButton(1) || Input::GetMouseButtonDown(1) || Input::GetMouseButtonUp(1));
    }
}

TEST_F(InputTest, ThePointerAxesFollowItsTravelSinceTheLastFrame) {
    struct Frame {
        std::vector<Vector2> moves;
        float x, y;
    };
    // An axis is the travel since the last frame divided by 10: from (640,360) to (650,355) is 10
    // and -5, giving 1 and -0.5. Several moves in one frame add up: 650 to 652 to 660 is again 10,
    // giving 1. Moving to the same place gives 0.
    const Frame frames[] = {
        {{{640, 360}}, 0, 0},  // the first position the pointer is seen at is no travel
        {{{650, 355}}, 1, -0.5f},
        {{}, 0, 0},
        {{{652, 355}, {660, 360}}, 1, 0.5f},
        {{{660, 360}}, 0, 0},
    };
    int number = 0;
    for (const Frame& frame : frames) {
        SCOPED_TRACE("frame " + std::to_string(++number));
        for (const Vector2 at : frame.moves) world.inputFeed().PointerMove(at);
        Step();
        EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), frame.x);
        EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), frame.y);
        // Pointer travel must not leak into an axis that has nothing to do with the pointer.
        EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    }
}

TEST_F(InputTest, TouchesGoThroughTheirPhases) {
    struct Change {
        int finger;
        TouchPhase phase;
        Vector2 at;
    };
    struct Frame {
        std::vector<Change> changes;
        std::vector<std::string> touches;
    };
    // The delta is measured from the touch's position in the last frame, or from where it began if
    // that was in this frame: finger 3 begins at (1,1), moves to (2,2), and still reads as began
    // with a delta of (1,1). An ended or canceled touch is listed for one more frame and then
    // gone, hence the empty row after it.
    const Frame frames[] = {
        {{{0, TouchPhase::Began, {10, 10}}}, {"0 began (10,10) +(0,0)"}},
        {{}, {"0 stationary (10,10) +(0,0)"}},
        {{{0, TouchPhase::Moved, {14, 13}}}, {"0 moved (14,13) +(4,3)"}},
        {{{1, TouchPhase::Began, {50, 50}}, {0, TouchPhase::Moved, {15, 13}}},
         {"0 moved (15,13) +(1,0)", "1 began (50,50) +(0,0)"}},
        {{{0, TouchPhase::Ended, {15, 13}}, {1, TouchPhase::Canceled, {50, 50}}},
         {"0 ended (15,13) +(0,0)", "1 canceled (50,50) +(0,0)"}},
        {{}, {}},
        {{{2, TouchPhase::Moved, {5, 5}}}, {}},  // a touch begins before it moves
        {{{3, TouchPhase::Began, {1, 1}}, {3, TouchPhase::Moved, {2, 2}}}, {"3 began (2,2) +(1,1)"}},
        {{{3, TouchPhase::Ended, {2, 2}}}, {"3 ended (2,2) +(0,0)"}},
    };
    int number = 0;
    for (const Frame& frame : frames) {
        SCOPED_TRACE("frame " + std::to_string(++number));
        for (const Change& change : frame.changes) world.inputFeed().TouchEvent(change.finger, change.phase, change.at);
        Step();
        EXPECT_EQ(TouchesNow(), frame.touches);
    }
    // The last row leaves one touch listed, at index 0, so 5 and -1 lie beyond either end.
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "a touch out of range reads as an empty one";
    EXPECT_EQ(Input::GetTouch(-1).position, (Vector2{}));
}

TEST_F(InputTest, KeysReportHoldingAndTheEdgesOfEachFrame) {
    struct Frame {
        std::vector<std::pair<std::string, bool>> keys;  // name, down
        std::string key;
        bool held, pressed, released;
    };
    // A tap within one frame, as with R, shows both edges though the key is not held at the end.
    // An up for a key that was not down, as with Escape, shows none.
    const Frame frames[] = {
        {{{"Space", true}}, "Space", true, true, false},
        {{}, "Space", true, false, false},
        {{{"Space", true}}, "Space", true, false, false},  // a repeat is no new press
        {{{"Space", false}}, "Space", false, false, true},
        {{{"R", true}, {"R", false}}, "R", false, true, true},
        {{{"Escape", false}}, "Escape", false, false, false},
    };
    int number = 0;
    for (const Frame& frame : frames) {
        SCOPED_TRACE("frame " + std::to_string(++number));
        for (const auto& [name, down] : frame.keys) {
            if (down) world.inputFeed().KeyDown(name);
            else world.inputFeed().KeyUp(name);
        }
        Step();
        EXPECT_EQ(Input::GetKey(frame.key), frame.held);
        EXPECT_EQ(Input::GetKeyDown(frame.key), frame.pressed);
        EXPECT_EQ(Input::GetKeyUp(frame.key), frame.released);
    }
}

TEST_F(InputTest, InputFedDuringAFrameArrivesWithTheNextOne) {
    Probe& probe = MakeProbe("P");
    // Keeps the per-frame hooks out of the journal; Awake, OnEnable and Start are still recorded,
    // as the expected list shows.
    probe.quiet = true;
    // The count already reads 1 during the first Update, so the key goes down in the first frame.
    probe.on["Update"] = [&](Probe&) {
        if (probe.updates == 1) world.inputFeed().KeyDown("Space");
    };
    // LateUpdate runs after Update in the same frame, so input that arrived at once would make the
    // first entry "pressed". The second frame sees the press. No key up is fed, so in the third
    // the key is merely held and gives "not yet" again.
    probe.on["LateUpdate"] = [](Probe&) { Journal::Record(Input::GetKeyDown("Space") ? "pressed" : "not yet"); };
    Step(3);
    EXPECT_EQ(Journal::Take(), (Journal::Entries{"P.Awake", "P.OnEnable", "P.Start", "not yet", "pressed", "not yet"}));
}

}  // namespace
}  // namespace enginetest
