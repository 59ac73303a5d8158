/*
 * Runs the network's banners, interstitials and rewarded videos for the facade. Start copies the
 * ad unit ids and initialises the network; a ready adapter then leads to WireUpFacade, which fills
 * AdManager's slots and begins loading the enabled full-screen kinds. Network events are posted to
 * the main thread first, so the handlers share the stored callbacks and the held time scale
 * without locks. A full-screen ad is requested, loaded, shown, opened and closed, and closing it
 * requests the next one.
 */
#include "game/services/AdmobAds.h"

#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/inspect/Inspector.h"
#include "engine/system/Log.h"
#include "engine/system/TraceSink.h"
#include "game/audio/AudioMix.h"
#include "game/services/AdManager.h"
#include "game/services/Tracking.h"
#include "sdk/ads/AdRequest.h"
#include "sdk/core/HandOver.h"
#include "sdk/core/ServicePump.h"

using sdk::ads::AdSize;

namespace {

constexpr const char* kBanner = "banner";
constexpr const char* kMediumBanner = "medium-banner";
constexpr const char* kInterstitial = "interstitial";
constexpr const char* kRewarded = "rewarded";

void TraceAd(const std::string& what) { engine::TraceSink::Write("ad", what); }

void Track(const char* eventName) { Tracking::Tracking::Track(eventName, ""); }

// A handler for the network's thread that touches nothing of the game: it hands the
// notification, with copies of its values, to the main thread, which runs `handler` at the start
// of the next frame if the adapter is still there.
template <class... Args>
auto HandedOver(engine::Handle<AdmobAds> self, void (AdmobAds::*handler)(Args...)) {
    // The network's arguments may be references that end with its call, so decayed copies travel
    // in the tuple: a const std::string& is kept as a std::string. The handle is resolved when the
    // posted task runs, not when it is posted, so an adapter destroyed in between just drops the
    // notification.
    return [self, handler](const std::decay_t<Args>&... args) {
        sdk::HandOver::Post([self, handler, values = std::make_tuple(args...)] {
            if (AdmobAds* adapter = self.Get())
                std::apply([&](const auto&... value) { (adapter->*handler)(value...); }, values);
        });
    };
}

}  // namespace

void AdmobAds::Awake() { sdk::ServicePump::EnsureRunning(); }

void AdmobAds::Start() {
    _mBannerAdUnitId = androidBannerAdUnitId;
    _mMediumBannerAdUnitId = androidMediumBannerAdUnitId;
    _mInterstitialAdUnitId = androidInterstitialAdUnitId;
    _mRvAdUnitId = androidRvAdUnitId;
    // Comes last because its completion leads to the first ad requests, which read the unit ids
    // copied above.
    sdk::ads::MobileAds::Initialize(HandedOver(this, &AdmobAds::HandleInitializationComplete));
}

// A full-screen ad that outlives its adapter must not leave the game standing still.
void AdmobAds::OnDestroy() { ReleaseGame(); }

// Every ready adapter wires the facade up again: the last one's ad objects are kept.
void AdmobAds::HandleInitializationComplete(const sdk::ads::AdapterStatusMap& adapters) {
    TraceAd("init");
    for (const auto& [name, status] : adapters) {
        if (status.state == sdk::ads::AdapterStatus::kNotReady) {
            engine::Log::Info("Adapter: " + name + " not ready.");
        } else if (status.state == sdk::ads::AdapterStatus::kReady) {
            engine::Log::Info("Adapter: " + name + " is initialized.");
            // The flag and the slots are set within one main-thread handler, so no facade call on
            // that thread can see the flag without the slots.
            Monetize::AdManager::IsInitialized = true;
            WireUpFacade();
        }
    }
}

void AdmobAds::WireUpFacade() {
    using Monetize::AdManager;
    // The slots are static and can outlive this adapter, so they capture a handle instead of
    // `this`. Once the adapter is gone they do nothing, and the interstitial check gives false.
    const engine::Handle<AdmobAds> self(this);
    if (enableBanner) {
        AdManager::ShowBannerAction = [self] { if (self) self->ShowBanner(); };
        AdManager::HideBannerAction = [self] { if (self) self->HideBanner(); };
    }
    if (enableMediumBanner) {
        AdManager::ShowMediumBannerAction = [self] { if (self) self->ShowMediumBanner(); };
        AdManager::HideMediumBannerAction = [self] { if (self) self->HideMediumBanner(); };
    }
    if (enableInterstitial) {
        // Full-screen ads are loaded ahead, since ShowInterstitial and ShowRv only show what is
        // already loaded. A banner is not created until it is first shown.
        RequestInterstitial();
        AdManager::ShowInterstitialAction = [self](std::function<void()> callback) {
            if (self) self->ShowInterstitial(std::move(callback));
        };
        AdManager::IsInterstitialFunc = [self] { return self && self->_interstitial && self->_interstitial->IsLoaded(); };
    }
    if (enableRv) {
        RequestRewardedAd();
        AdManager::ShowRvAction = [self](std::function<void()> rvCallback, std::function<void()> adsNotReady) {
            if (self) self->ShowRv(std::move(rvCallback), std::move(adsNotReady));
        };
    }
}

// ---- Banners

std::shared_ptr<sdk::ads::BannerView> AdmobAds::MakeBannerView(const std::string& adUnitId, AdSize size,
                                                               sdk::ads::AdPosition position, const char* traceKind) {
    auto view = sdk::ads::BannerView::Create(adUnitId, size, position);
    // The callbacks can run long after this method has returned, so each one owns a copy of the
    // kind.
    const std::string kind = traceKind;
    // The banner's answers only make traces; they are handed over all the same.
    view->OnAdLoaded.Subscribe([kind] { sdk::HandOver::Post([kind] { TraceAd("loaded " + kind); }); });
    view->OnAdFailedToLoad.Subscribe(
        [kind](const std::string&) { sdk::HandOver::Post([kind] { TraceAd("load-failed " + kind); }); });
    TraceAd("load " + kind);
    // Loading starts after both subscriptions, so that an early answer can't be missed.
    view->LoadAd(sdk::ads::AdRequest{});
    return view;
}

void AdmobAds::ShowBanner() {
    // The view is created once and kept, because HideBanner only hides it. Three shows in a row
    // therefore track one "BannerLoad" and three "BannerShowed".
    if (!_bannerView) {
        _bannerView = MakeBannerView(_mBannerAdUnitId, AdSize::SmartBanner, bannerPosition, kBanner);
        Track("BannerLoad");
    }
    TraceAd(std::string("show ") + kBanner);
    _bannerView->Show();
    Track("BannerShowed");
}

void AdmobAds::HideBanner() {
    if (!_bannerView) return;
    _bannerView->Hide();
    TraceAd(std::string("closed ") + kBanner);
}

void AdmobAds::ShowMediumBanner() {
    if (!_mediumBannerView)
        _mediumBannerView =
            MakeBannerView(_mMediumBannerAdUnitId, AdSize::MediumRectangle, mediumBannerPosition, kMediumBanner);
    TraceAd(std::string("show ") + kMediumBanner);
    _mediumBannerView->Show();
}

void AdmobAds::HideMediumBanner() {
    if (!_mediumBannerView) return;
    _mediumBannerView->Hide();
    TraceAd(std::string("closed ") + kMediumBanner);
}

// ---- Interstitial

void AdmobAds::RequestInterstitial() {
    const engine::Handle<AdmobAds> self(this);
    // Replaces the previous ad object, so the handlers have to be subscribed again each time, and
    // before LoadAd.
    _interstitial = sdk::ads::InterstitialAd::Create(_mInterstitialAdUnitId);
    _interstitial->OnAdLoaded.Subscribe(HandedOver(self, &AdmobAds::HandleOnAdLoaded));
    _interstitial->OnAdFailedToLoad.Subscribe(HandedOver(self, &AdmobAds::HandleOnAdFailedToLoad));
    _interstitial->OnAdOpening.Subscribe(HandedOver(self, &AdmobAds::HandleOnAdOpened));
    _interstitial->OnAdClosed.Subscribe(HandedOver(self, &AdmobAds::HandleOnAdClosed));
    _interstitial->OnAdLeavingApplication.Subscribe(HandedOver(self, &AdmobAds::HandleOnAdLeavingApplication));
    TraceAd(std::string("load ") + kInterstitial);
    _interstitial->LoadAd(sdk::ads::AdRequest{});
}

void AdmobAds::ShowInterstitial(std::function<void()> callback) {
    // With no ad loaded the callback is neither run nor stored, so a caller that has to continue
    // from it should ask IsInterstitialReady first.
    if (!_interstitial || !_interstitial->IsLoaded()) return;
    _mInterstitialCallback = std::move(callback);
    TraceAd(std::string("show ") + kInterstitial);
    _interstitial->Show();
}

void AdmobAds::HandleOnAdLoaded() {
    TraceAd(std::string("loaded ") + kInterstitial);
    engine::Log::Info("HandleAdLoaded event received");
    Track("InterLoadSucc");
}

void AdmobAds::HandleOnAdFailedToLoad(const std::string& message) {
    TraceAd(std::string("load-failed ") + kInterstitial);
    engine::Log::Info("HandleFailedToReceiveAd event received with message: " + message);
    // The wait keeps a lasting failure, such as a device with no connection, from turning into an
    // unbroken run of requests.
    Invoke([this] { RequestInterstitial(); }, kInterstitialRetrySeconds);
    Track("InterLoadFail");
}

void AdmobAds::HandleOnAdOpened() {
    // Time stops when the ad opens, not when Show is called, so a show that never opens leaves the
    // game running.
    HoldGame();
    engine::Log::Info("HandleAdOpened event received");
    Track("InterShowed");
}

void AdmobAds::HandleOnAdClosed() {
    TraceAd(std::string("closed ") + kInterstitial);
    // Time and music come back before the callback, so whatever it starts runs at the game's own
    // time scale. The next request comes last, as it replaces the ad object that has just closed.
    ReleaseGame();
    if (_mInterstitialCallback) _mInterstitialCallback();
    RequestInterstitial();
}

void AdmobAds::HandleOnAdLeavingApplication() { engine::Log::Info("HandleAdLeavingApplication event received"); }

// ---- Rewarded video

void AdmobAds::RequestRewardedAd() {
    const engine::Handle<AdmobAds> self(this);
    _rewardedAd = sdk::ads::RewardedAd::Create(_mRvAdUnitId);
    _rewardedAd->OnAdLoaded.Subscribe(HandedOver(self, &AdmobAds::HandleRewardedAdLoaded));
    _rewardedAd->OnAdFailedToLoad.Subscribe(HandedOver(self, &AdmobAds::HandleRewardedAdFailedToLoad));
    _rewardedAd->OnAdOpening.Subscribe(HandedOver(self, &AdmobAds::HandleRewardedAdOpening));
    _rewardedAd->OnAdFailedToShow.Subscribe(HandedOver(self, &AdmobAds::HandleRewardedAdFailedToShow));
    _rewardedAd->OnUserEarnedReward.Subscribe(HandedOver(self, &AdmobAds::HandleUserEarnedReward));
    _rewardedAd->OnAdClosed.Subscribe(HandedOver(self, &AdmobAds::HandleRewardedAdClosed));
    TraceAd(std::string("load ") + kRewarded);
    _rewardedAd->LoadAd(sdk::ads::AdRequest{});
}

void AdmobAds::ShowRv(std::function<void()> rvCallback, std::function<void()> adsNotReady) {
    if (!_rewardedAd || !_rewardedAd->IsLoaded()) {
        // Runs before ShowRv returns, not in a later frame. Either callback may be null, as in the
        // facade's CallShowRv.
        if (adsNotReady) adsNotReady();
        return;
    }
    // Closing the ad doesn't clear this; it stays until the next video is shown. A reward
    // therefore finds its callback even if its notification is handled after the close.
    _mRvCallback = std::move(rvCallback);
    TraceAd(std::string("show ") + kRewarded);
    _rewardedAd->Show();
}

void AdmobAds::HandleRewardedAdLoaded() {
    TraceAd(std::string("loaded ") + kRewarded);
    engine::Log::Info("HandleRewardedAdLoaded event received");
    Track("RVLoadSucc");
}

void AdmobAds::HandleRewardedAdFailedToLoad(const std::string& message) {
    TraceAd(std::string("load-failed ") + kRewarded);
    Track("RVoadFail");
    engine::Log::Info("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void AdmobAds::HandleRewardedAdOpening() {
    HoldGame();
    engine::Log::Info("HandleRewardedAdOpening event received");
    Track("RVShowed");
}

void AdmobAds::HandleRewardedAdFailedToShow(const std::string& message) {
    engine::Log::Info("HandleRewardedAdFailedToShow event received with message: " + message);
}

// One notification, one reward: the notification is handled once, on the main thread.
void AdmobAds::HandleUserEarnedReward(const sdk::ads::Reward& reward) {
    TraceAd("reward " + reward.type + " " + engine::FormatInspectValue(static_cast<float>(reward.amount)));
    if (_mRvCallback) _mRvCallback();
}

void AdmobAds::HandleRewardedAdClosed() {
    TraceAd(std::string("closed ") + kRewarded);
    // Gives back what HandleRewardedAdOpening held; if no opening was handled, this changes
    // nothing.
    ReleaseGame();
    engine::Log::Info("HandleRewardedAdClosed event received");
    RequestRewardedAd();
}

// ---- The game under a full-screen ad

void AdmobAds::HoldGame() {
    // Without this test a second opening would save the stopped scale: the first call stores 1 and
    // sets 0, the second would store 0, and ReleaseGame would then leave the game frozen.
    if (heldTimeScale_) return;
    heldTimeScale_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    AudioMix::SetMusicDucked(true);
}

void AdmobAds::ReleaseGame() {
    // Tests whether a scale is held, not its value, so a held 0 is restored too. OnDestroy also
    // gets here with no ad up, and then the game's time and music must stay as they are.
    if (!heldTimeScale_) return;
    // The exchange empties the optional as it takes the value: a held 0.5 is restored once, and a
    // second call returns above without overwriting a scale set since.
    engine::Time::SetTimeScale(*std::exchange(heldTimeScale_, std::nullopt));
    AudioMix::SetMusicDucked(false);
}
