/*
 * Saves an unusable stored value under a fresh key and words it for the log. Both functions expect
 * the value to hold an int or a string.
 */
#include "game/data/DamagedValueCopy.h"

#include <variant>

#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Timestamp.h"

std::string DamagedValueCopy::Keep(std::string_view key, const engine::StoreValue& value) {
    const std::string copyKey = engine::TimestampedName(std::string(key) + ".damaged",
                                                        [](const std::string& name) { return engine::Prefs::HasKey(name); });
    // The copy keeps the value's own kind, so a number stays a number.
    const bool saved = std::holds_alternative<int>(value) ? engine::Prefs::SetInt(copyKey, std::get<int>(value))
                                                          : engine::Prefs::SetString(copyKey, std::get<std::string>(value));
    return saved ? copyKey : std::string();
}

std::string DamagedValueCopy::Describe(const engine::StoreValue& value) {
    // Counted in bytes: a text of 41 shows its first 40 and then "...", one of 40 is shown whole.
    constexpr std::size_t kShownBytes = 40;
    if (const int* number = std::get_if<int>(&value)) return "the number " + std::to_string(*number);
    const std::string& text = std::get<std::string>(value);
    return "the text \"" + (text.size() > kShownBytes ? text.substr(0, kShownBytes) + "..." : text) + "\"";
}
