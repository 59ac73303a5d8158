#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

#include "app/headless/ScriptParser.h"

// A scenario script from its file, for the headless runner and the window alike.
class ScriptFile {
public:
    // Scripts are short; a larger file is no script.
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;

    // The whole script read and parsed, or nothing with the reason written to `errors` as
    // "FILE: cannot read the script: REASON" or "FILE:LINE: REASON". Only a regular file of at
    // most kMaxBytes is read; a UTF-8 byte order mark at its start is skipped.
    static std::optional<ParsedScript> Read(const std::string& path, std::ostream& errors);

    // "FILE:LINE: REASON", with what the reason quotes of the script made safe to show. The file is
    // shown as given: it comes from the command line, not from the script.
    static void Report(std::ostream& errors, const std::string& path, const ScriptError& error);
};
