#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless/ScriptCommand.h"

// Where a script is wrong and why.
struct ScriptError {
    int line = 0;
    std::string reason;
};

// A whole script, or the first line that is wrong (and then no commands).
struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::optional<ScriptError> error;
};

// Reads a scenario script: one command a line, "#" comments, quoted strings with \". Every line
// is checked (command, argument count, numbers, operators, trace kinds) before anything runs.
class ScriptParser {
public:
    static ParsedScript Parse(std::string_view text);

    // The number of a `seed` command, nothing when it is not one: the command line's seed takes
    // the same range.
    static std::optional<std::uint64_t> ParseSeed(std::string_view text);

    // The command words a script may begin a line with, "seed" to "fire".
    static std::vector<std::string_view> Commands();
};
