#pragma once

#include <string>
#include <string_view>
#include <vector>

// One word of a script line: a bare word, or a quoted string with its quotes and escapes removed.
struct ScriptToken {
    std::string text;
    bool quoted = false;

    bool operator==(const ScriptToken&) const = default;
};

// Splits script lines into tokens. Blanks (spaces, tabs) separate words; a "#" outside quotes
// starts a comment to the end of the line. Inside quotes, \" is a quote and \\ a backslash.
class ScriptTokenizer {
public:
    // Returns an error text, empty on success.
    static std::string Split(std::string_view line, std::vector<ScriptToken>& tokens);
};
