/*
 * Keeps one table for the whole process, from name patterns to a lookup and an optional setter.
 * Get and Set both take the numbers out of a name with SplitIndices, find the pattern that remains
 * and pass the numbers on as indices. Failures found here come back as text, which Get pairs with
 * an empty value.
 */
#include "engine/inspect/Inspector.h"

#include <charconv>
#include <cmath>
#include <map>

namespace engine {
namespace {

struct Entry {
    Inspector::Lookup get;
    Inspector::Setter set;
};

std::map<std::string, Entry, std::less<>>& Entries() {
    // Created on the first call, so that static initialisers in other source files can register
    // whatever order they run in.
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

// "a[12].b[3]" -> pattern "a[].b[]" with indices {12, 3}; nothing when an index is not a number.
std::optional<std::string> SplitIndices(std::string_view name, std::vector<int>& indices) {
    std::string pattern;
    pattern.reserve(name.size());
    std::size_t i = 0;
    while (i < name.size()) {
        const char c = name[i];
        pattern.push_back(c);
        ++i;
        if (c != '[') continue;
        const std::size_t close = name.find(']', i);
        if (close == std::string_view::npos) return std::nullopt;
        const std::string_view digits = name.substr(i, close - i);
        int index = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // Refuses "a[]", "a[3x]" and numbers too large for int. A minus sign does parse, so
        // "a[-1]" reaches the getter or setter, which has to check the lower bound too.
        if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        indices.push_back(index);
        // Back onto the ']', which the next round copies; the digits stay out of the pattern.
        i = close;
    }
    return pattern;
}

}  // namespace

std::string FormatInspectValue(const InspectValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const int* n = std::get_if<int>(&value)) return std::to_string(*n);
    if (const float* f = std::get_if<float>(&value)) {
        // Ample for the shortest exact form of a float, so the conversion cannot run out of room.
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, *f);
        return std::string(buffer, result.ptr);
    }
    std::string quoted = "\"";
    // Only quotes and backslashes are escaped; a line break passes through as it is.
    for (const char c : std::get<std::string>(value)) {
        if (c == '"' || c == '\\') quoted.push_back('\\');
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

void Inspector::Register(std::string pattern, Getter get, Setter set) {
    // A plain getter gives no reason for a missing value. The error stays empty here, and Get
    // takes that to mean an index out of range.
    Lookup lookup = [get = std::move(get)](Indices indices) -> Result { return {get(indices), {}}; };
    RegisterLookup(std::move(pattern), std::move(lookup), std::move(set));
}

void Inspector::RegisterLookup(std::string pattern, Lookup lookup, Setter set) {
    Entries()[std::move(pattern)] = Entry{std::move(lookup), std::move(set)};
}

void Inspector::Unregister(std::string_view pattern) {
    auto& entries = Entries();
    if (auto it = entries.find(pattern); it != entries.end()) entries.erase(it);
}

Inspector::Result Inspector::Get(std::string_view name) {
    std::vector<int> indices;
    const auto pattern = SplitIndices(name, indices);
    if (!pattern) return {std::nullopt, "malformed index in '" + std::string(name) + "'"};
    const auto& entries = Entries();
    const auto it = entries.find(*pattern);
    if (it == entries.end()) return {std::nullopt, "no inspectable value named '" + std::string(name) + "'"};
    Result result = it->second.get(indices);
    // A lookup that gave its own reason keeps it.
    if (!result.value && result.error.empty()) result.error = "index out of range in '" + std::string(name) + "'";
    return result;
}

std::string Inspector::Set(std::string_view name, const InspectValue& value) {
    std::vector<int> indices;
    const auto pattern = SplitIndices(name, indices);
    if (!pattern) return "malformed index in '" + std::string(name) + "'";
    const auto& entries = Entries();
    const auto it = entries.find(*pattern);
    if (it == entries.end()) return "no inspectable value named '" + std::string(name) + "'";
    // Calling an empty std::function would throw, so a missing setter is answered here.
    if (!it->second.set) return "'" + std::string(name) + "' is read-only";
    return it->second.set(indices, value);
}

std::vector<std::string> Inspector::Patterns() {
    std::vector<std::string> patterns;
    // The map is ordered, so the patterns come out sorted.
    for (const auto& [pattern, entry] : Entries()) patterns.push_back(pattern);
    return patterns;
}

std::optional<int> InspectAsInt(const InspectValue& value) {
    if (const int* n = std::get_if<int>(&value)) return *n;
    // Only whole numbers pass: 3.0 gives 3, 3.5 gives nothing. The limit is 2 to the power 31,
    // which a float holds exactly while the largest int does not, so the comparison must be strict
    // to keep the cast in range.
    if (const float* f = std::get_if<float>(&value); f && std::isfinite(*f) && *f == std::trunc(*f) &&
                                                     std::fabs(*f) < 2147483648.0f)
        return static_cast<int>(*f);
    return std::nullopt;
}

std::optional<float> InspectAsFloat(const InspectValue& value) {
    if (const float* f = std::get_if<float>(&value)) return *f;
    // Beyond 2 to the power 24 an int may round: 16777217 becomes 16777216.
    if (const int* n = std::get_if<int>(&value)) return static_cast<float>(*n);
    return std::nullopt;
}

// Numbers are not converted, so 1 does not count as true.
std::optional<bool> InspectAsBool(const InspectValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b;
    return std::nullopt;
}

std::optional<std::string> InspectAsString(const InspectValue& value) {
    if (const std::string* s = std::get_if<std::string>(&value)) return *s;
    return std::nullopt;
}

}  // namespace engine
