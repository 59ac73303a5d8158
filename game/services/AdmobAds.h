#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "sdk/ads/AdPositionNames.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/ads/RewardedAd.h"

// The adapter between the ad network and the facade (Monetize::AdManager): it starts the
// network, fills the facade's slots once an adapter is ready, loads and shows the ads, reloads
// them, reports them to analytics and calls the game back. The network notifies on its own
// thread; every notification is handed over and handled here on the main thread, at the start
// of the next frame. While a full-screen ad is up the game's time stands still and the music is
// ducked. The ad units, switches and positions are authored in the scene.
class AdmobAds : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "AdmobAds";
    static void Describe(engine::FieldSet<AdmobAds>& fields) {
        fields.Field("enableBanner", &AdmobAds::enableBanner)
            .Field("androidBannerAdUnitId", &AdmobAds::androidBannerAdUnitId)
            .Field("iosBannerAdUnitId", &AdmobAds::iosBannerAdUnitId)
            .Field("bannerPosition", &AdmobAds::bannerPosition)
            .Field("enableMediumBanner", &AdmobAds::enableMediumBanner)
            .Field("androidMediumBannerAdUnitId", &AdmobAds::androidMediumBannerAdUnitId)
            .Field("iosMediumBannerAdUnitId", &AdmobAds::iosMediumBannerAdUnitId)
            .Field("mediumBannerPosition", &AdmobAds::mediumBannerPosition)
            .Field("enableInterstitial", &AdmobAds::enableInterstitial)
            .Field("androidInterstitialAdUnitId", &AdmobAds::androidInterstitialAdUnitId)
            .Field("iosInterstitialAdUnitId", &AdmobAds::iosInterstitialAdUnitId)
            .Field("enableRv", &AdmobAds::enableRv)
            .Field("androidRvAdUnitId", &AdmobAds::androidRvAdUnitId)
            .Field("iosRvAdUnitId", &AdmobAds::iosRvAdUnitId);
    }

    // What the facade's slots call
    void ShowBanner();
    void HideBanner();
    void ShowMediumBanner();
    void HideMediumBanner();
    void ShowInterstitial(std::function<void()> callback);
    void ShowRv(std::function<void()> rvCallback, std::function<void()> adsNotReady);

    // Loading on request: a new ad object each time
    void RequestInterstitial();
    void RequestRewardedAd();

    // Authored in the scene
    bool enableBanner = false;
    std::string androidBannerAdUnitId;
    std::string iosBannerAdUnitId;
    sdk::ads::AdPosition bannerPosition = sdk::ads::AdPosition::Bottom;
    bool enableMediumBanner = false;
    std::string androidMediumBannerAdUnitId;
    std::string iosMediumBannerAdUnitId;
    sdk::ads::AdPosition mediumBannerPosition = sdk::ads::AdPosition::Center;
    bool enableInterstitial = false;
    std::string androidInterstitialAdUnitId;
    std::string iosInterstitialAdUnitId;
    bool enableRv = false;
    std::string androidRvAdUnitId;
    std::string iosRvAdUnitId;

    static constexpr float kInterstitialRetrySeconds = 5;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Start-up
    void HandleInitializationComplete(const sdk::ads::AdapterStatusMap& adapters);
    void WireUpFacade();

    // Interstitial notifications
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();

    // Rewarded video notifications
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleUserEarnedReward(const sdk::ads::Reward& reward);
    void HandleRewardedAdClosed();

    // Banners
    std::shared_ptr<sdk::ads::BannerView> MakeBannerView(const std::string& adUnitId, sdk::ads::AdSize size,
                                                         sdk::ads::AdPosition position, const char* traceKind);

    // The game stands still under a full-screen ad and gets its time scale back after.
    void HoldGame();
    void ReleaseGame();

    std::string _mBannerAdUnitId;
    std::string _mMediumBannerAdUnitId;
    std::string _mInterstitialAdUnitId;
    std::string _mRvAdUnitId;
    std::shared_ptr<sdk::ads::BannerView> _bannerView;
    std::shared_ptr<sdk::ads::BannerView> _mediumBannerView;
    std::shared_ptr<sdk::ads::InterstitialAd> _interstitial;
    std::shared_ptr<sdk::ads::RewardedAd> _rewardedAd;
    std::function<void()> _mInterstitialCallback;
    std::function<void()> _mRvCallback;
    std::optional<float> heldTimeScale_;  // while a full-screen ad is up
};
