/*
 * Supplies what sets a rewarded video apart from other full-screen ads: a refused show and an
 * earned reward become events, and the settings can name an error that stops a show.
 */
#include "sdk/ads/RewardedAd.h"

namespace sdk::ads {

std::shared_ptr<RewardedAd> RewardedAd::Create(const std::string& adUnitId) {
    return std::shared_ptr<RewardedAd>(new RewardedAd(adUnitId));
}

RewardedAd::RewardedAd(const std::string& adUnitId)
    : FullScreenAd(adUnitId, AdKind::Rewarded, FullScreenKind::Rewarded) {}

void RewardedAd::RefuseShow(const std::string& reason) { OnAdFailedToShow.Raise(reason); }

std::string RewardedAd::ShowError() const { return AdNetwork::Settings(AdKind::Rewarded).showError; }

void RewardedAd::CountdownRanOut() {
    // Read when the countdown ends, not when the ad was loaded or shown.
    const KindSettings settings = AdNetwork::Settings(AdKind::Rewarded);
    OnUserEarnedReward.Raise(Reward{settings.rewardType, settings.rewardAmount});
}

}  // namespace sdk::ads
