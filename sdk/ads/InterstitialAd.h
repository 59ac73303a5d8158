#pragma once

#include <memory>
#include <string>

#include "sdk/ads/FullScreenAd.h"

namespace sdk::ads {

// A full-screen ad between screens, made anew for every load. It earns nothing.
class InterstitialAd : public FullScreenAd {
public:
    static std::shared_ptr<InterstitialAd> Create(const std::string& adUnitId);

    // Raised when the viewer follows the ad out of the game; the stand-in's viewer never does.
    AdEvent<> OnAdLeavingApplication;

protected:
    explicit InterstitialAd(const std::string& adUnitId);
    void RefuseShow(const std::string& reason) override;
    void CountdownRanOut() override {}
};

}  // namespace sdk::ads
