#pragma once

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
};
