/*
 * Builds local-time stamps, and names from them that the caller's check reports as free.
 */
#include "engine/system/Timestamp.h"

#include <ctime>

namespace engine {

std::string LocalTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::string TimestampedName(const std::string& base, const std::function<bool(const std::string&)>& taken) {
    const std::string stamped = base + "-" + LocalTimestamp();
    std::string candidate = stamped;
    // The stamp is taken once, so only the suffix changes: with the plain name and "-2" both
    // taken, the result ends in "-3".
    for (int n = 2; taken(candidate); ++n) candidate = stamped + "-" + std::to_string(n);
    return candidate;
}

}  // namespace engine
