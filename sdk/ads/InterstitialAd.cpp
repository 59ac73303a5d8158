#include "sdk/ads/InterstitialAd.h"

#include "engine/system/Log.h"

namespace sdk::ads {

std::shared_ptr<InterstitialAd> InterstitialAd::Create(const std::string& adUnitId) {
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(adUnitId));
}

InterstitialAd::InterstitialAd(const std::string& adUnitId)
    : FullScreenAd(adUnitId, AdKind::Interstitial, FullScreenKind::Interstitial) {}

// An interstitial has no notification for a failed show: the network only says so in the log.
void InterstitialAd::RefuseShow(const std::string& reason) {
    engine::Log::Warning("Ads: the interstitial cannot show: " + reason);
}

}  // namespace sdk::ads
