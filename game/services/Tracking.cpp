/*
 * Uses the event name as parameter key too: Track("OpenSpin", "") sends {"OpenSpin": ""}.
 */
#include "game/services/Tracking.h"

#include "sdk/attribution/Attribution.h"

namespace Tracking {

void Tracking::Track(const std::string& eventName, const std::string& value) {
    sdk::Attribution::TrackEvent(eventName, {{eventName, value}});
}

}  // namespace Tracking
