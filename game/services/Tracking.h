#pragma once

#include <string>

namespace Tracking {

// The game's one door to analytics: every event goes to the attribution service.
class Tracking {
public:
    // Sends `eventName` with the parameters {eventName: value}.
    static void Track(const std::string& eventName, const std::string& value);
};

}  // namespace Tracking
