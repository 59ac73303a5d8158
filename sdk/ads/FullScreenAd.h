#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "sdk/ads/AdEvent.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/AdRequest.h"

namespace sdk::ads {

// What interstitials and rewarded videos share: one object per load, made for an ad unit; it
// loads once, shows once and closes. Its notifications come on the network's thread.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    // Notifications
    AdEvent<> OnAdLoaded;
    AdEvent<std::string> OnAdFailedToLoad;  // the network's message
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;

    // Loading and showing, from the main thread
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;  // safe from any thread
    void Show();

    const std::string& adUnitId() const { return adUnitId_; }

    // The viewer's close button: the ad is down now, its closed notification follows.
    void DeliverClosed();

protected:
    FullScreenAd(std::string adUnitId, AdKind kind, FullScreenKind screenKind);

    // What a kind does differently
    virtual void RefuseShow(const std::string& reason) = 0;  // a show that cannot happen
    virtual std::string ShowError() const { return {}; }
    virtual void CountdownRanOut() = 0;  // on the thread, while still up

private:
    enum class Stage { New, Loading, Loaded, FailedToLoad, Showing, Closed };

    void Open();  // on the thread
    void ScheduleClose(double delaySeconds, std::uint64_t show);
    void DeliverClosedNow();  // on the thread

    const std::string adUnitId_;
    const AdKind kind_;
    const FullScreenKind screenKind_;
    mutable std::mutex mutex_;
    Stage stage_ = Stage::New;
};

}  // namespace sdk::ads
