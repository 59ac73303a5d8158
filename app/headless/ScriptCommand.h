#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "app/headless/ValueComparison.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/inspect/Inspector.h"

// What one line of a scenario script asks for, with its arguments already checked and converted.
namespace script {

enum class PointerAction { Down, Up, Move };

struct Seed { std::uint64_t value; };
struct Screen { engine::Vector2 size; };
struct Load { std::string scene; };
struct Unload { std::string scene; };
struct Frames { int count; };
struct Wait { double seconds; };
struct Pointer { PointerAction action; engine::Vector2 position; };
struct Touch { engine::TouchPhase phase; int fingerId; engine::Vector2 position; };
struct Key { std::string name; };
struct Press { std::string path; };
struct Send { std::string event; };
struct Tree {};
struct Get { std::string name; };
struct Set { std::string name; engine::InspectValue value; };
struct Expect { std::string name; CompareOp op; engine::InspectValue value; };
struct ExpectText { std::string path; std::string text; };
struct ExpectTrace { std::string kind; std::string text; };
struct Fire { engine::Vector3 point; std::string targetPath; };

using Action = std::variant<Seed, Screen, Load, Unload, Frames, Wait, Pointer, Touch, Key, Press, Send, Tree, Get,
                            Set, Expect, ExpectText, ExpectTrace, Fire>;

}  // namespace script

struct ScriptCommand {
    int line = 0;  // 1-based, in the script file
    script::Action action;
};
