#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "sdk/ads/AdEvent.h"
#include "sdk/ads/AdRequest.h"
#include "sdk/ads/AdScreen.h"

namespace sdk::ads {

// A banner view for one ad unit, of one size, at one place on the screen. It is on screen from
// Show to Hide, a placeholder until its ad has loaded; a new load replaces its ad.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    static std::shared_ptr<BannerView> Create(const std::string& adUnitId, AdSize size, AdPosition position);
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    // Notifications, on the network's thread
    AdEvent<> OnAdLoaded;
    AdEvent<std::string> OnAdFailedToLoad;  // the network's message

    // From the main thread
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();

    bool IsShown() const { return shown_; }
    bool IsFilled() const { return filled_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    const std::string& adUnitId() const { return adUnitId_; }

private:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);

    const std::string adUnitId_;
    const AdSize size_;
    const AdPosition position_;
    std::atomic<bool> shown_{false};
    std::atomic<bool> filled_{false};
};

}  // namespace sdk::ads
