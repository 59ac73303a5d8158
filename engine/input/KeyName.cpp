/*
 * Checks key names and lists them. Both sides share the named-key table and the function-key
 * limit, but each spells out the letter and digit ranges itself, so a change to those must be made
 * in both.
 */
#include "engine/input/KeyName.h"

#include <charconv>

namespace engine {

namespace {

constexpr std::string_view kNamedKeys[] = {
    "Space",      "Escape",      "Return",    "Tab",        "Backspace", "Left Shift", "Right Shift", "Left Ctrl",
    "Right Ctrl", "Left Alt",    "Right Alt", "Up Arrow",   "Down Arrow", "Left Arrow", "Right Arrow",
};
constexpr int kFunctionKeys = 12;

// Upper case only: "R" passes, "r" does not.
bool IsLetterOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsFunctionKey(std::string_view name) {
    // Refusing a leading zero keeps one spelling per key; "F01" would otherwise parse as 1.
    if (name.size() < 2 || name[0] != 'F' || name[1] == '0') return false;
    int number = 0;
    const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    // The whole text must be used up: "F1x" parses as 1 but stops early, and "F13" is over the
    // limit.
    return ec == std::errc() && end == name.data() + name.size() && number >= 1 && number <= kFunctionKeys;
}

}  // namespace

bool IsKeyName(std::string_view name) {
    if (name.size() == 1) return IsLetterOrDigit(name[0]);
    if (IsFunctionKey(name)) return true;
    for (const std::string_view named : kNamedKeys)
        if (named == name) return true;
    return false;
}

const std::vector<std::string>& KeyNames() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (char c = 'A'; c <= 'Z'; ++c) all.emplace_back(1, c);
        for (char c = '0'; c <= '9'; ++c) all.emplace_back(1, c);
        for (int f = 1; f <= kFunctionKeys; ++f) all.push_back("F" + std::to_string(f));
        for (const std::string_view named : kNamedKeys) all.emplace_back(named);
        return all;
    }();
    return names;
}

}  // namespace engine
