#pragma once

#include <memory>
#include <string>

#include "sdk/ads/FullScreenAd.h"

namespace sdk::ads {

struct Reward {
    std::string type;
    double amount = 0;
};

// A rewarded video, made anew for every load. Watched to the end of its countdown it earns its
// reward, once; closed before, nothing.
class RewardedAd : public FullScreenAd {
public:
    static std::shared_ptr<RewardedAd> Create(const std::string& adUnitId);

    // Notifications
    AdEvent<std::string> OnAdFailedToShow;  // the network's message
    AdEvent<Reward> OnUserEarnedReward;

protected:
    explicit RewardedAd(const std::string& adUnitId);
    void RefuseShow(const std::string& reason) override;
    std::string ShowError() const override;
    void CountdownRanOut() override;
};

}  // namespace sdk::ads
