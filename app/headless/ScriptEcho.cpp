/*
 * Makes text bounded and printable before it is shown. Message walks the text word by word, cuts
 * each word by its raw bytes and then escapes what is left, so an escape sequence is never split.
 */
#include "app/headless/ScriptEcho.h"

namespace script_echo {

namespace {

constexpr std::string_view kCutMark = "...";

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }
bool IsBlank(char c) { return c == ' '; }
bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The longest start of `text` of at most `limit` bytes that ends between two characters.
std::string_view CutAt(std::string_view text, std::size_t limit) {
    // Past this return limit is a valid index, and text[limit] is the first byte dropped. While
    // that byte continues a character the cut moves back: with a two-byte character at 127 and
    // 128, a limit of 128 becomes 127.
    if (text.size() <= limit) return text;
    while (limit > 0 && IsUtf8Continuation(text[limit])) --limit;
    return text.substr(0, limit);
}

void AppendEscaped(std::string& out, char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto byte = static_cast<unsigned char>(c);
    if (!IsControl(byte)) {
        out.push_back(c);
        return;
    }
    out += "\\x";
    out.push_back(kHex[byte >> 4]);
    out.push_back(kHex[byte & 0xF]);
}

}  // namespace

std::string Message(std::string_view text) {
    std::string out;
    std::size_t at = 0;
    // The size is tested between words, so the last one may run over: 128 control bytes escape to
    // 512.
    while (at < text.size() && out.size() < kMaxMessageBytes) {
        if (IsBlank(text[at])) {
            out.push_back(text[at++]);
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !IsBlank(text[end])) ++end;
        const std::string_view word = text.substr(at, end - at);
        const std::string_view shown = CutAt(word, kMaxWordBytes);
        for (const char c : shown) AppendEscaped(out, c);
        if (shown.size() < word.size()) out += kCutMark;
        at = end;
    }
    if (at < text.size()) out += kCutMark;
    return out;
}

}  // namespace script_echo
