#pragma once

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// The device's network reachability. A desktop reports its local network unless a test or a
// setting says otherwise.
class Network {
public:
    static NetworkReachability reachability();
    static void SetReachability(NetworkReachability reachability);
};

}  // namespace engine
