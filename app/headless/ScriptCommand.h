#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "app/headless/ValueComparison.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/inspect/Inspector.h"

// What one line of a scenario script asks for, with its arguments already checked and converted.
namespace script {

// Scripts run at a fixed step of 1/60 s unless `frame-rate` picks another; waits are rounded up
// to whole frames of the step.
inline constexpr int kFramesPerSecond = 60;
inline constexpr int kMaxFramesPerSecond = 240;

enum class PointerAction { Down, Up, Move };

// Set-up and time
struct Seed {
    std::uint64_t value;
    bool operator==(const Seed&) const = default;
};
struct Screen {
    engine::Vector2 size;
    bool operator==(const Screen&) const = default;
};
struct Load {
    std::string scene;
    bool operator==(const Load&) const = default;
};
struct Unload {
    std::string scene;
    bool operator==(const Unload&) const = default;
};
struct Frames {
    int count;
    bool operator==(const Frames&) const = default;
};
struct Wait {
    double seconds;
    bool operator==(const Wait&) const = default;
};
struct FrameRate {
    int framesPerSecond;  // 1 to kMaxFramesPerSecond
    bool operator==(const FrameRate&) const = default;
};

// Input
struct Pointer {
    PointerAction action;
    engine::Vector2 position;
    bool operator==(const Pointer&) const = default;
};
struct Touch {
    engine::TouchPhase phase;
    int fingerId;
    engine::Vector2 position;
    bool operator==(const Touch&) const = default;
};
struct Key {
    std::string name;
    bool operator==(const Key&) const = default;
};
// The simulated gamepad: plugged in or out, a stick tilt or trigger pull held from here on, or a
// button pressed and let go over two frames.
enum class PadAction { Connect, Disconnect, Stick, Trigger, Button };
struct Pad {
    PadAction action;
    engine::Vector2 value{0, 0};  // the stick's tilt; the trigger's pull in x
    std::string button{};
    bool operator==(const Pad&) const = default;
};

// UI
struct Press {
    std::string path;
    bool operator==(const Press&) const = default;
};
struct Toggle {
    std::string path;
    bool operator==(const Toggle&) const = default;
};
struct Send {
    std::string event;
    bool operator==(const Send&) const = default;
};
// A bindable operation: on the component of the object at `path`, or with no path on the first
// active component of the type in the loaded scenes.
struct Call {
    std::string path;
    std::string type;
    std::string operation;
    std::vector<engine::InspectValue> values;
    bool operator==(const Call&) const = default;
};
struct ExpectText {
    std::string path;
    std::string text;
    bool shown = false;  // what the player reads, in the language in use, rather than the default words
    bool operator==(const ExpectText&) const = default;
};

// The layout check over the screen as it is, named for its messages.
struct CheckLayout {
    std::string screen;
    bool operator==(const CheckLayout&) const = default;
};

// Values and traces
struct Tree {
    bool operator==(const Tree&) const = default;
};
struct Get {
    std::string name;
    bool operator==(const Get&) const = default;
};
struct Set {
    std::string name;
    engine::InspectValue value;
    bool operator==(const Set&) const = default;
};
struct Expect {
    std::string name;
    CompareOp op;
    engine::InspectValue value;
    bool operator==(const Expect&) const = default;
};
struct ExpectTrace {
    std::string kind;
    std::string text;
    bool operator==(const ExpectTrace&) const = default;
};
struct ExpectNone {
    std::string kind;
    std::string text;
    bool operator==(const ExpectNone&) const = default;
};

// Test hooks
struct Fire {
    engine::Vector3 point;
    std::string targetPath;
    bool operator==(const Fire&) const = default;
};

using Action = std::variant<Seed, Screen, Load, Unload, Frames, Wait, FrameRate, Pointer, Touch, Key, Pad, Press, Toggle, Send, Call,
                            ExpectText, CheckLayout, Tree, Get, Set, Expect, ExpectTrace, ExpectNone, Fire>;

}  // namespace script

struct ScriptCommand {
    int line = 0;  // 1-based, in the script file
    script::Action action;

    bool operator==(const ScriptCommand&) const = default;
};
