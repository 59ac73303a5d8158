/*
 * Breaks one line into words in a single pass. Split skips blanks and chooses a reader by the
 * first character; both readers advance the shared position and append to the token's text. A
 * reader that succeeds stops at a blank, a "#" or the end of the line, which is where Split
 * carries on.
 */
#include "app/headless/ScriptTokenizer.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// A "#" needs no blank before it: "load Menu#main" yields load and Menu, and the rest is a
// comment.
bool EndsWord(char c) { return IsBlank(c) || c == '#'; }

// Reads the quoted string that starts at line[at]; `at` ends past the closing quote.
std::string ReadQuoted(std::string_view line, std::size_t& at, std::string& out) {
    for (++at; at < line.size(); ++at) {
        const char c = line[at];
        if (c == '"') {
            ++at;
            // "a"b is an error rather than two words or one joined word.
            if (at < line.size() && !EndsWord(line[at])) return "a quoted string must be followed by a blank";
            return {};
        }
        if (c == '\\') {
            // A backslash at the end of the line has nothing to escape, so the string counts as
            // unterminated.
            if (++at == line.size()) break;
            if (line[at] != '"' && line[at] != '\\')
                return std::string("unknown escape \\") + line[at] + " (only \\\" and \\\\)";
        }
        out.push_back(line[at]);
    }
    return "unterminated quoted string";
}

std::string ReadBare(std::string_view line, std::size_t& at, std::string& out) {
    for (; at < line.size() && !EndsWord(line[at]); ++at) {
        if (line[at] == '"') return "a quote inside a word (quote the whole word)";
        out.push_back(line[at]);
    }
    return {};
}

}  // namespace

std::string ScriptTokenizer::Split(std::string_view line, std::vector<ScriptToken>& tokens) {
    tokens.clear();
    std::size_t at = 0;
    while (true) {
        while (at < line.size() && IsBlank(line[at])) ++at;
        if (at == line.size() || line[at] == '#') return {};
        ScriptToken token;
        token.quoted = line[at] == '"';
        const std::string error = token.quoted ? ReadQuoted(line, at, token.text) : ReadBare(line, at, token.text);
        if (!error.empty()) return error;
        // An empty pair of quotes still gives a token, with empty text, and so counts as an
        // argument.
        tokens.push_back(std::move(token));
    }
}
