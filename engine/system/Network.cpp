#include "engine/system/Network.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<NetworkReachability> g_reachability{NetworkReachability::ViaLocalAreaNetwork};
}  // namespace

NetworkReachability Network::reachability() { return g_reachability.load(); }
void Network::SetReachability(NetworkReachability reachability) { g_reachability.store(reachability); }

}  // namespace engine
