/*
 * Converts JSON numbers into int and float values and words the messages for input that does not
 * fit. The readers return empty text on success and otherwise the reason, in which JsonTypeName
 * names the kind of value found. The two single-value readers leave their output untouched when
 * they fail.
 */
#include "engine/content/FieldTraits.h"

#include <limits>

#include "engine/core/GameObject.h"

namespace engine {

std::string JsonTypeName(const nlohmann::json& value) {
    if (value.is_null()) return "null";
    if (value.is_boolean()) return "true or false";
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a string";
    if (value.is_array()) return "a list";
    return "an object";
}

std::string GameObjectPath(const GameObject* object) { return object ? object->Path() : std::string(); }

std::string FieldTraits<int>::Read(const nlohmann::json& j, int& out, LoadContext&) {
    // Non-negative numbers parse as unsigned; above the signed range they would read as negative.
    if (j.is_number_unsigned() && j.get<unsigned long long>() > static_cast<unsigned long long>(
                                                                    std::numeric_limits<int>::max()))
        return "integer out of range";
    // True for signed and unsigned integers, but not for a number written as 3.0, which is refused
    // even though its value is whole.
    if (j.is_number_integer()) {
        const auto value = j.get<long long>();
        // The comparison is made in long long, before narrowing, so -2147483649 is refused instead
        // of wrapping to a positive int.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return "integer out of range";
        out = static_cast<int>(value);
        return {};
    }
    return "expected an integer, found " + JsonTypeName(j);
}

std::string FieldTraits<float>::Read(const nlohmann::json& j, float& out, LoadContext&) {
    if (!j.is_number()) return "expected a number, found " + JsonTypeName(j);
    const double value = j.get<double>();
    // The range is tested while the value is still a double, because converting one beyond the
    // float range is undefined; 1e39 is refused here. Mere loss of precision is accepted.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return "number out of range";
    out = static_cast<float>(value);
    return {};
}

// The caller provides room for maxCount floats. A shorter list that is still allowed leaves the
// rest as they were: with limits of 3 and 4, three numbers do not touch out[3].
std::string ReadFloats(const nlohmann::json& j, float* out, std::size_t minCount, std::size_t maxCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
        return minCount == maxCount ? "expected a list of " + std::to_string(minCount) + " numbers"
                                    : "expected a list of " + std::to_string(minCount) + " to " +
                                          std::to_string(maxCount) + " numbers";
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return "expected a number at [" + std::to_string(i) + "], found " + JsonTypeName(j[i]);
        const double value = j[i].get<double>();
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
            return "number out of range at [" + std::to_string(i) + "]";
        // Values are stored as they are checked, so an error at [2] leaves the first two already
        // overwritten.
        out[i] = static_cast<float>(value);
    }
    return {};
}

}  // namespace engine
