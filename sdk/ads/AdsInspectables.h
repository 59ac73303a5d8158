#pragma once

namespace sdk::ads {

// The runner's names for the ad network: Ads.ready (false holds the initialisation back), Ads.fill
// (0..1, every kind) and Ads.viewer ("watch", "close-early" or "player"), readable and settable.
class AdsInspectables {
public:
    static void Register();
};

}  // namespace sdk::ads
