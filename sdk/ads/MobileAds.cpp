/*
 * Waits for the ad network's initialisation, then reads the adapters' states and passes them to
 * the completion, if one was given.
 */
#include "sdk/ads/MobileAds.h"

#include <utility>

#include "sdk/ads/AdNetwork.h"

namespace sdk::ads {

void MobileAds::Initialize(std::function<void(const AdapterStatusMap&)> onInitialized) {
    AdNetwork::WhenInitialized([onInitialized = std::move(onInitialized)] {
        if (onInitialized) onInitialized(AdNetwork::Adapters());
    });
}

}  // namespace sdk::ads
