/*
 * Binds one script name to a getter and a setter that translate between the engine's reachability
 * states and words. Both search kNames, so the words that can be read are the words that can be
 * set. A new state needs a row there, a larger array size and a mention in the setter's reason.
 */
#include "app/headless/NetworkInspectables.h"

#include <array>
#include <string>
#include <utility>

#include "engine/inspect/Inspector.h"
#include "engine/system/Network.h"

namespace {

using engine::Inspector;
using engine::InspectValue;
using engine::NetworkReachability;

constexpr std::array<std::pair<NetworkReachability, std::string_view>, 3> kNames = {{
    {NetworkReachability::NotReachable, "none"},
    {NetworkReachability::ViaCarrierDataNetwork, "carrier"},
    {NetworkReachability::ViaLocalAreaNetwork, "local"},
}};

std::optional<InspectValue> GetReachability(Inspector::Indices) {
    for (const auto& [reachability, name] : kNames)
        if (reachability == engine::Network::reachability()) return std::string(name);
    // Reached only for a state that has no row in kNames.
    return std::nullopt;
}

std::string SetReachability(Inspector::Indices, const InspectValue& value) {
    const auto text = engine::InspectAsString(value);
    for (const auto& [reachability, name] : kNames)
        if (text == name) {
            engine::Network::SetReachability(reachability);
            return {};
        }
    return "Network.reachability takes \"none\", \"carrier\" or \"local\"";
}

}  // namespace

void NetworkInspectables::Register() { Inspector::Register("Network.reachability", GetReachability, SetReachability); }
