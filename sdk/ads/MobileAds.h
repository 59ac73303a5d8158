#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sdk::ads {

// A mediation adapter's state as the network reports it at initialisation.
struct AdapterStatus {
    static constexpr int kNotReady = 0;
    static constexpr int kReady = 1;
    int state = kNotReady;
    std::string description;
};
// Adapter name to status, in the order the settings list them.
using AdapterStatusMap = std::vector<std::pair<std::string, AdapterStatus>>;

// The network's start-up. The completion runs on the network's thread once the network is
// ready (the settings' "ready" holds it back while false) and its start-up latency has passed.
class MobileAds {
public:
    static void Initialize(std::function<void(const AdapterStatusMap&)> onInitialized);
};

}  // namespace sdk::ads
