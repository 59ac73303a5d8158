#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A value that scripts and tests can read and write by name.
using InspectValue = std::variant<bool, int, float, std::string>;

std::string FormatInspectValue(const InspectValue& value);  // strings quoted, floats shortest exact

// Named values that subsystems register about themselves, so the headless runner can get, set
// and check them without knowing the subsystems. A name may hold indices: the pattern
// "ReadCSV.gunConfig[].VA" answers "ReadCSV.gunConfig[3].VA" with indices {3}.
class Inspector {
public:
    struct Result {
        std::optional<InspectValue> value;
        std::string error;  // set when value is empty
    };
    using Indices = std::span<const int>;
    // Returns nothing when the indices are out of range.
    using Getter = std::function<std::optional<InspectValue>(Indices)>;
    // Returns the value, or the reason there is none, for a value that can be absent for another
    // reason than its indices (what holds it is not loaded).
    using Lookup = std::function<Result(Indices)>;
    // Returns an error text, empty on success. Setters go through the subsystem's real setter.
    using Setter = std::function<std::string(Indices, const InspectValue&)>;

    // Registering (a second registration of a pattern replaces the first)
    static void Register(std::string pattern, Getter get, Setter set = nullptr);
    static void RegisterLookup(std::string pattern, Lookup lookup, Setter set = nullptr);
    static void Unregister(std::string_view pattern);

    // Using
    static Result Get(std::string_view name);
    static std::string Set(std::string_view name, const InspectValue& value);  // error text or empty
    static std::vector<std::string> Patterns();
};

// Conversions that setters share: a script's number may arrive as int or float.
std::optional<int> InspectAsInt(const InspectValue& value);
std::optional<float> InspectAsFloat(const InspectValue& value);
std::optional<bool> InspectAsBool(const InspectValue& value);
std::optional<std::string> InspectAsString(const InspectValue& value);

}  // namespace engine
