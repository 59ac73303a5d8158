#include "engine/system/Network.h"

#include <atomic>

#include "engine/system/RunState.h"

namespace engine {
namespace {

constexpr NetworkReachability kDesktopReachability = NetworkReachability::ViaLocalAreaNetwork;
std::atomic<NetworkReachability> g_reachability{kDesktopReachability};

// A test or script that cut the network leaves the next run on the desktop's own.
const RunState::Registration networkRunState("engine::Network", [] { g_reachability.store(kDesktopReachability); });

}  // namespace

NetworkReachability Network::reachability() { return g_reachability.load(); }
void Network::SetReachability(NetworkReachability reachability) { g_reachability.store(reachability); }

}  // namespace engine
