/*
 * Turns script text into commands whose arguments are already checked and converted. Parse walks
 * the text line by line, the tokenizer splits a line into words, and ParseCommand finds the first
 * word in kVerbs, checks the argument count and calls that row's parse function. Errors are not
 * thrown: a failed check is recorded in the ScriptArguments object and the parse function carries
 * on, so it may return a placeholder. ParseCommand then hands the recorded error up, and Parse
 * gives back that error with no commands at all.
 */
#include "app/headless/ScriptParser.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "app/headless/PadRouter.h"
#include "app/headless/ScriptArguments.h"
#include "app/headless/ScriptTokenizer.h"
#include "app/headless/TraceSources.h"
#include "engine/input/KeyName.h"

namespace {

using script::Action;

// Arguments

engine::Vector2 ReadPoint(ScriptArguments& args, std::size_t first) {
    // Braces evaluate left to right, so x is read before y. For "pointer down 10 20" the call with
    // first = 1 reads arguments 1 and 2 and gives (10, 20).
    return {args.Float(first), args.Float(first + 1)};
}

// An unknown word still comes back as Move; that value never reaches a script, because the
// recorded error makes Parse drop the command.
script::PointerAction ReadPointerAction(ScriptArguments& args) {
    const std::string word = args.Name(0);
    if (word == "down") return script::PointerAction::Down;
    if (word == "up") return script::PointerAction::Up;
    args.Require(word == "move", "unknown pointer action " + word + " (down, up, move)");
    return script::PointerAction::Move;
}

engine::TouchPhase ReadTouchPhase(ScriptArguments& args) {
    // Scripts spell the last phase "cancelled" with two l's, while the engine's enumerator has
    // one.
    const std::string word = args.Name(0);
    if (word == "began") return engine::TouchPhase::Began;
    if (word == "moved") return engine::TouchPhase::Moved;
    if (word == "stationary") return engine::TouchPhase::Stationary;
    if (word == "ended") return engine::TouchPhase::Ended;
    args.Require(word == "cancelled", "unknown touch phase " + word + " (began, moved, stationary, ended, cancelled)");
    return engine::TouchPhase::Canceled;
}

std::string KindList() {
    std::string list;
    // The separator goes in front of each kind but the first, giving "ad, bus, event" and so on.
    for (const std::string& kind : TraceSources::Kinds()) list += (list.empty() ? "" : ", ") + kind;
    return list;
}

// A bool is not a number here, so "<" or "~=" against true is refused when the script is read.
bool IsNumber(const engine::InspectValue& value) {
    return std::holds_alternative<int>(value) || std::holds_alternative<float>(value);
}

// Commands

Action ParseSeed(ScriptArguments& args) { return script::Seed{args.Unsigned(0)}; }

Action ParseScreen(ScriptArguments& args) {
    const engine::Vector2 size = ReadPoint(args, 0);
    // Both tests also fail for a NaN, which compares false with everything.
    args.Require(size.x > 0 && size.y > 0, "the screen size must be positive");
    return script::Screen{size};
}

Action ParseLoad(ScriptArguments& args) { return script::Load{args.Name(0)}; }
Action ParseUnload(ScriptArguments& args) { return script::Unload{args.Name(0)}; }

Action ParseFrames(ScriptArguments& args) {
    const int count = args.Int(0);
    args.Require(count >= 0, "the frame count cannot be negative");
    return script::Frames{count};
}

// A wait of 0 is allowed. At 240 frames a second, 8947848 seconds make 2147483520 frames and pass,
// while 8947849 make 2147483760, more than an int holds. The strict "<" leaves room for rounding a
// part frame up.
Action ParseWait(ScriptArguments& args) {
    const double seconds = args.Double(0);
    args.Require(seconds >= 0, "the wait cannot be negative");
    // The frame rate may rise before the wait runs: its frames are counted at the highest.
    args.Require(seconds * script::kMaxFramesPerSecond < std::numeric_limits<int>::max(), "the wait is too long");
    return script::Wait{seconds};
}

// Both ends are allowed. Zero must be refused since the step is one second divided by the rate,
// and the limit in ParseWait holds only while no rate exceeds kMaxFramesPerSecond.
Action ParseFrameRate(ScriptArguments& args) {
    const int rate = args.Int(0);
    args.Require(rate >= 1 && rate <= script::kMaxFramesPerSecond,
                 "the frame rate must be a whole number of frames a second from 1 to " +
                     std::to_string(script::kMaxFramesPerSecond));
    return script::FrameRate{rate};
}

Action ParsePointer(ScriptArguments& args) { return script::Pointer{ReadPointerAction(args), ReadPoint(args, 1)}; }

Action ParseTouch(ScriptArguments& args) {
    // "touch began 0 100 200" is phase, finger 0, then the point from arguments 2 and 3.
    return script::Touch{ReadTouchPhase(args), args.Int(1), ReadPoint(args, 2)};
}

// The name has to be one argument, so a name with a blank, such as "Left Shift", needs quotes;
// without them the count check refuses the line first.
Action ParseKey(ScriptArguments& args) {
    const std::string name = args.Name(0);
    args.Require(engine::IsKeyName(name), "unknown key " + name +
                                              " (A to Z, 0 to 9, F1 to F12, Space, Escape, Return, Tab, Backspace, "
                                              "Left Shift, Up Arrow and the like)");
    return script::Key{name};
}
// pad connect | disconnect | stick X Y | trigger PULL | button NAME. The arguments are read only
// once their count is right: a read past the last one is no argument at all.
Action ParsePad(ScriptArguments& args) {
    const std::string what = args.Name(0);
    // The argument list includes the form's own word, hence the + 1: "pad stick 0.5 -1" has three
    // arguments for two wanted. The table can only bound pad to 1 to 3 arguments, so the exact
    // count is settled here.
    const auto counted = [&args](std::size_t wanted, const std::string& usage) {
        args.Require(args.size() == wanted + 1, "pad " + usage);
        return args.size() == wanted + 1;
    };
    if (what == "connect" || what == "disconnect") {
        // The result can be ignored here: no further argument is read, and a wrong count is
        // already recorded as the error.
        counted(0, what);
        return script::Pad{what == "connect" ? script::PadAction::Connect : script::PadAction::Disconnect};
    }
    if (what == "stick") {
        if (!counted(2, "stick X Y")) return script::Pad{script::PadAction::Stick};
        const engine::Vector2 tilt{args.Float(1), args.Float(2)};
        // The axes are checked one by one, so the corner (1, 1) passes although its length is
        // about 1.41.
        args.Require(std::abs(tilt.x) <= 1 && std::abs(tilt.y) <= 1, "a stick's tilt is from -1 to 1 on each axis");
        return script::Pad{script::PadAction::Stick, tilt};
    }
    if (what == "trigger") {
        if (!counted(1, "trigger PULL")) return script::Pad{script::PadAction::Trigger};
        const float pull = args.Float(1);
        args.Require(pull >= 0 && pull <= 1, "a trigger's pull is from 0 to 1");
        return script::Pad{script::PadAction::Trigger, {pull, 0}};
    }
    if (what == "button") {
        if (!counted(1, "button NAME")) return script::Pad{script::PadAction::Button};
        const std::string name = args.Name(1);
        args.Require(PadRouter::ButtonNamed(name).has_value(),
                     "unknown pad button " + name + " (A, B, Up, Down, Left, Right)");
        return script::Pad{script::PadAction::Button, {0, 0}, name};
    }
    // Reached only when no form matched, so the check fails on purpose to record the error. The
    // Connect below just satisfies the return type.
    args.Require(false, "pad connect, disconnect, stick X Y, trigger PULL or button NAME; not " + what);
    return script::Pad{script::PadAction::Connect};
}

Action ParsePress(ScriptArguments& args) { return script::Press{args.Name(0)}; }
Action ParseToggle(ScriptArguments& args) { return script::Toggle{args.Name(0)}; }
Action ParseSend(ScriptArguments& args) { return script::Send{args.Text(0)}; }

// "PATH:TYPE.Operation" or "TYPE.Operation"; the path is everything before the last ":" since
// type and operation names never hold one.
Action ParseCall(ScriptArguments& args) {
    // "Main/Panel:Shop.Buy 3" gives path "Main/Panel", type "Shop", operation "Buy" and the value
    // 3. Without a colon the path stays empty, which asks for the first active component of the
    // type.
    const std::string target = args.Name(0);
    script::Call call;
    const std::size_t colon = target.rfind(':');
    std::string_view operation = target;
    if (colon != std::string::npos) {
        call.path = target.substr(0, colon);
        operation = std::string_view(target).substr(colon + 1);
        args.Require(!call.path.empty(), "the object path before \":\" is empty in " + target);
    }
    // The search starts after the colon, so dots in the object path do no harm. The first dot
    // splits: "A.B.C" is type "A" and operation "B.C". Both ".Buy" and "Shop." are refused because
    // one side is empty.
    const std::size_t dot = operation.find('.');
    args.Require(dot != std::string_view::npos && dot > 0 && dot + 1 < operation.size(),
                 "expected TYPE.Operation or PATH:TYPE.Operation, got " + target);
    // The check above only records its error, so a target without a dot still gets here and must
    // not be split.
    if (dot != std::string_view::npos) {
        call.type = operation.substr(0, dot);
        call.operation = operation.substr(dot + 1);
    }
    // Argument 0 is the target, so values start at 1; a call without values leaves the list empty.
    for (std::size_t i = 1; i < args.size(); ++i) call.values.push_back(args.Value(i));
    return call;
}

Action ParseTree(ScriptArguments&) { return script::Tree{}; }
Action ParseGet(ScriptArguments& args) { return script::Get{args.Name(0)}; }
Action ParseSet(ScriptArguments& args) { return script::Set{args.Name(0), args.Value(1)}; }

// Checking the kind while reading matters most for expect-none: a misspelt kind could never match
// a record, and the mistake would look like success.
std::string ReadTraceKind(ScriptArguments& args) {
    const std::string kind = args.Name(0);
    args.Require(TraceSources::IsKind(kind), "unknown trace kind " + kind + " (" + KindList() + ")");
    return kind;
}

Action ParseTraceExpect(ScriptArguments& args) {
    const std::string kind = ReadTraceKind(args);
    return script::ExpectTrace{kind, args.Text(1)};
}

Action ParseExpectNone(ScriptArguments& args) {
    const std::string kind = ReadTraceKind(args);
    return script::ExpectNone{kind, args.Text(1)};
}

// An unknown operator leaves `op` empty and the function goes on, so it is tested before use and
// Equal fills the struct. With a known one, "<" against a quoted word is refused, while "==" and
// "!=" take any value.
Action ParseValueExpect(ScriptArguments& args) {
    const std::string name = args.Name(0);
    const std::string opText = args.Name(1);
    const auto op = ValueComparison::ParseOp(opText);
    args.Require(op.has_value(), "unknown comparison " + opText + " (== != < <= > >= ~=)");
    const engine::InspectValue value = args.Value(2);
    if (op) args.Require(!ValueComparison::NeedsNumbers(*op) || IsNumber(value), opText + " compares numbers only");
    return script::Expect{name, op.value_or(CompareOp::Equal), value};
}

// The argument count picks the meaning: "expect Time.time > 5" has three and compares a value,
// "expect ui \"Open\"" has two and searches a trace.
Action ParseExpect(ScriptArguments& args) {
    if (args.size() == 3) return ParseValueExpect(args);
    // "expect NAME ==" lost its value; it is no search of a trace named NAME.
    args.Require(!ValueComparison::ParseOp(args.Name(1)), "wrong number of arguments (expect NAME OP VALUE)");
    return ParseTraceExpect(args);
}

Action ParseExpectText(ScriptArguments& args) { return script::ExpectText{args.Name(0), args.Text(1)}; }
// Shares the ExpectText command with expect-text; the final true asks for the words the player
// reads.
Action ParseExpectShown(ScriptArguments& args) { return script::ExpectText{args.Name(0), args.Text(1), true}; }
Action ParseCheckLayout(ScriptArguments& args) { return script::CheckLayout{args.Text(0)}; }

Action ParseFire(ScriptArguments& args) {
    return script::Fire{{args.Float(0), args.Float(1), args.Float(2)}, args.Name(3)};
}

// The counts leave out the command word. `parse` runs only when the count is within them, so it
// may read the first minArguments arguments without checking that they exist.
struct Verb {
    std::string_view name;
    std::string_view usage;
    std::size_t minArguments;
    std::size_t maxArguments;
    Action (*parse)(ScriptArguments&);
};

// A new command needs a row here, a parse function and its struct in script::Action. Row order is
// also the order Commands() returns.
constexpr Verb kVerbs[] = {
    {"seed", "seed N", 1, 1, ParseSeed},
    {"screen", "screen W H", 2, 2, ParseScreen},
    {"load", "load SCENE", 1, 1, ParseLoad},
    {"unload", "unload SCENE", 1, 1, ParseUnload},
    {"frames", "frames N", 1, 1, ParseFrames},
    {"wait", "wait SECONDS", 1, 1, ParseWait},
    {"frame-rate", "frame-rate N", 1, 1, ParseFrameRate},
    {"pointer", "pointer down|up|move X Y", 3, 3, ParsePointer},
    {"touch", "touch began|moved|stationary|ended|cancelled ID X Y", 4, 4, ParseTouch},
    {"key", "key NAME", 1, 1, ParseKey},
    {"pad", "pad connect|disconnect|stick X Y|trigger PULL|button NAME", 1, 3, ParsePad},
    {"press", "press PATH", 1, 1, ParsePress},
    {"toggle", "toggle PATH", 1, 1, ParseToggle},
    {"send", "send \"UI EVENT\"", 1, 1, ParseSend},
    {"call", "call [PATH:]TYPE.Operation [VALUE...]", 1, SIZE_MAX, ParseCall},
    {"tree", "tree", 0, 0, ParseTree},
    {"get", "get NAME", 1, 1, ParseGet},
    {"set", "set NAME VALUE", 2, 2, ParseSet},
    {"expect", "expect NAME OP VALUE, or expect KIND \"TEXT\"", 2, 3, ParseExpect},
    {"expect-text", "expect-text PATH \"TEXT\"", 2, 2, ParseExpectText},
    {"expect-shown", "expect-shown PATH \"TEXT\"", 2, 2, ParseExpectShown},
    {"expect-none", "expect-none KIND \"TEXT\"", 2, 2, ParseExpectNone},
    {"check-layout", "check-layout \"SCREEN\"", 1, 1, ParseCheckLayout},
    {"fire", "fire X Y Z TARGETPATH", 4, 4, ParseFire},
};

const Verb* FindVerb(std::string_view name) {
    for (const Verb& verb : kVerbs)
        if (verb.name == name) return &verb;
    return nullptr;
}

// Returns an error text, empty on success.
std::string ParseCommand(std::span<const ScriptToken> tokens, Action& action) {
    // The caller must pass at least one token. A quoted first word is never a command: "seed" in
    // quotes is reported as unknown, with its quotes shown.
    const ScriptToken& head = tokens.front();
    const Verb* verb = head.quoted ? nullptr : FindVerb(head.text);
    if (!verb) return "unknown command " + (head.quoted ? "\"" + head.text + "\"" : head.text);
    // Dropping the command word makes argument 0 the first word after it.
    ScriptArguments args(tokens.subspan(1));
    if (args.size() < verb->minArguments || args.size() > verb->maxArguments)
        return "wrong number of arguments (" + std::string(verb->usage) + ")";
    // The action is stored even if an argument was bad; the caller must look at the returned error
    // before using it.
    action = verb->parse(args);
    return args.error();
}

}  // namespace

std::vector<std::string_view> ScriptParser::Commands() {
    std::vector<std::string_view> names;
    // The views point at string literals, so they stay valid after the call.
    for (const Verb& verb : kVerbs) names.push_back(verb.name);
    return names;
}

// Blank and comment lines yield no command but still count, so line numbers match an editor's. A
// newline at the very end adds no extra line.
ParsedScript ScriptParser::Parse(std::string_view text) {
    ParsedScript script;
    std::vector<ScriptToken> tokens;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        // Lines ending in CR LF would otherwise carry the CR into their last word.
        if (line.ends_with('\r')) line.remove_suffix(1);

        std::string error = ScriptTokenizer::Split(line, tokens);
        // Tree is only a filler until ParseCommand replaces it; on a line without tokens the
        // command is thrown away.
        ScriptCommand command{lineNumber, script::Tree{}};
        if (error.empty() && !tokens.empty()) error = ParseCommand(tokens, command.action);
        // One bad line discards the commands read before it, so a script never runs in part.
        if (!error.empty()) return {{}, ScriptError{lineNumber, std::move(error)}};
        if (!tokens.empty()) script.commands.push_back(std::move(command));
    }
    return script;
}

// Uses the same conversion as the seed command. The text is taken as one bare word without
// splitting, and `word` must outlive `args`, which reads it through a span.
std::optional<std::uint64_t> ScriptParser::ParseSeed(std::string_view text) {
    const ScriptToken word{std::string(text), false};
    ScriptArguments args(std::span(&word, 1));
    const std::uint64_t seed = args.Unsigned(0);
    if (!args.error().empty()) return std::nullopt;
    return seed;
}
