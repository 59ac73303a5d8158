/*
 * Gives three controls of the ad network names that the inspector can read and set. Each setter
 * converts the incoming value first and answers with a message if it does not fit, so AdNetwork is
 * changed only by a value that passed; an empty string means it was taken. No state is kept here:
 * reads and writes go straight to AdNetwork.
 */
#include "sdk/ads/AdsInspectables.h"

#include "engine/inspect/Inspector.h"
#include "sdk/ads/AdNetwork.h"

namespace sdk::ads {
namespace {

using engine::Inspector;
using engine::InspectValue;

std::string SetReady(Inspector::Indices, const InspectValue& value) {
    const auto ready = engine::InspectAsBool(value);
    if (!ready) return "Ads.ready takes true or false";
    AdNetwork::SetReady(*ready);
    return {};
}

Inspector::Result GetFill(Inspector::Indices) {
    if (const auto fill = AdNetwork::CommonFill()) return {static_cast<float>(*fill), {}};
    return {std::nullopt, "Ads.fill differs between the kinds of ad (ads.json gives them apart)"};
}

std::string SetFill(Inspector::Indices, const InspectValue& value) {
    const auto fill = engine::InspectAsFloat(value);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused along
    // with values such as -0.1 and 1.5.
    if (!fill || !(*fill >= 0 && *fill <= 1)) return "Ads.fill takes a number from 0 to 1";
    AdNetwork::SetFill(*fill);
    return {};
}

std::string SetViewer(Inspector::Indices, const InspectValue& value) {
    const auto name = engine::InspectAsString(value);
    // A value that is not a string and a string that names no viewer both end as nullopt, so one
    // message covers them.
    const auto viewer = name ? ParseViewer(*name) : std::nullopt;
    if (!viewer) return "Ads.viewer takes \"watch\", \"close-early\" or \"player\"";
    AdNetwork::SetViewer(*viewer);
    return {};
}

}  // namespace

void AdsInspectables::Register() {
    Inspector::Register(
        "Ads.ready", [](Inspector::Indices) -> std::optional<InspectValue> { return AdNetwork::ready(); }, SetReady);
    Inspector::RegisterLookup("Ads.fill", GetFill, SetFill);
    Inspector::Register(
        "Ads.viewer",
        [](Inspector::Indices) -> std::optional<InspectValue> { return ViewerName(AdNetwork::viewer()); }, SetViewer);
}

}  // namespace sdk::ads
