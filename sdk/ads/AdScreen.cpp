#include "sdk/ads/AdScreen.h"

#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/FullScreenAd.h"

namespace sdk::ads {

std::vector<BannerOnScreen> AdScreen::Banners() { return AdNetwork::ShownBanners(); }

std::optional<FullScreenOnScreen> AdScreen::FullScreen() { return AdNetwork::FullScreenUp(); }

// The ad is down at once; the countdown's reward, when it has not come yet, never comes.
void AdScreen::PressClose() {
    if (const auto ad = AdNetwork::TakeDownCurrent()) ad->DeliverClosed();
}

}  // namespace sdk::ads
