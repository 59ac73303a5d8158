/*
 * Drives the static ad facade and its adapter against a simulated ad network, through start-up,
 * loading, showing, closing, failing and teardown. A test writes the network's behaviour and a
 * small scene into its own content folder, loads the scene, lets frames pass and calls the facade
 * as the game would. Results are read from the callbacks, from the screen's state and from trace
 * records: "ad" for the network's steps, "event" for analytics and "log" for messages. The
 * settings must be written before the scene is loaded, and a video or interstitial can be shown
 * only once its load has been answered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/audio/AudioMix.h"
#include "game/services/AdManager.h"
#include "sdk/ads/AdScreen.h"
#include "support/engine/ContentFixture.h"
#include "support/game/GameWorldFixture.h"

namespace {

using Monetize::AdManager;

// The network as these tests want it: ready after 0.5 s, loads answered after 1 s, a rewarded
// video of 10 s and an interstitial of 5 s.
nlohmann::json NetworkSettings() {
    // Both full-screen kinds start as copies of this and add their own countdown. A fill of 1
    // means a load finds an ad, while 0 makes it end in "No fill".
    const nlohmann::json kind = {{"fill", 1}, {"latency", 1}};
    nlohmann::json rewarded = kind;
    rewarded["countdown"] = 10;
    nlohmann::json interstitial = kind;
    interstitial["countdown"] = 5;
    // The JSON library reads a brace list of string-led pairs as an object, so the further braces
    // around the adapter make a list holding one object. Without them "adapters" would be the
    // object itself.
    return {{"adapters", {{{"name", "GADMobileAds"}, {"state", 1}, {"description", "Ready"}}}},
            {"initLatency", 0.5},
            {"viewer", "watch"},
            {"banner", kind},
            {"mediumBanner", kind},
            {"interstitial", interstitial},
            {"rewarded", rewarded}};
}

nlohmann::json AdapterFields() {
    return {{"enableBanner", true},         {"androidBannerAdUnitId", "banner-a"},
            {"bannerPosition", "Bottom"},   {"enableMediumBanner", true},
            {"androidMediumBannerAdUnitId", "medium-a"}, {"mediumBannerPosition", "Center"},
            {"enableInterstitial", true},   {"androidInterstitialAdUnitId", "inter-a"},
            {"enableRv", true},             {"androidRvAdUnitId", "rv-a"}};
}

// A main menu holding only the ads object, over a content folder of the test's own.
class AdmobAdsTest : public GameWorldFixture {
protected:
    AdmobAdsTest() { content_.Write("project.json", "{}"); }

    void StartAds(const nlohmann::json& network = NetworkSettings(), const nlohmann::json& fields = AdapterFields()) {
        content_.Write("settings/ads.json", network.dump());
        // The facade and the adapter sit on the same object, so destroying that object removes
        // both.
        const nlohmann::json scene = {
            {"objects", {{{"name", "Ads"}, {"components", {{{"AdManager", nlohmann::json::object()}}, {{"AdmobAds", fields}}}}}}}};
        content_.Write("scenes/Main Menu.json", scene.dump());
        Load("Main Menu");
    }

    // Converts to whole frames of 1/60 s, rounding up: 0.5 s is 30 frames and 0.51 s is 31. The
    // tiny amount taken off keeps a rounding error in the product from adding a frame.
    void Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds * 60 - 1e-9))); }

    // Initialised, with the first ads loaded.
    void StartAndLoad(const nlohmann::json& network = NetworkSettings()) {
        StartAds(network);
        // Initialisation takes 0.5 s and the loads another 1 s, so everything is answered by 1.5
        // s.
        Seconds(2);
        ASSERT_TRUE(AdManager::IsInitialized);
    }

    // Counts records equal to the whole text, so "load rewarded" does not also count "loaded
    // rewarded".
    long Count(const char* kind, const std::string& record) const {
        const auto records = traces_.Records(kind);
        return std::count(records.begin(), records.end(), record);
    }

    void ShowRvCounting() {
        AdManager::ShowRv(
            [this] {
                ++rewards_;
                // The flag is only ever set, so one callback on another thread stays visible among
                // any number of correct ones.
                if (std::this_thread::get_id() != mainThread_) offMainThread_ = true;
            },
            nullptr);
    }

    ContentFixture content_;
    int rewards_ = 0;
    bool offMainThread_ = false;
    // Taken when the fixture is built, on the thread that then runs the test and its frames.
    std::thread::id mainThread_ = std::this_thread::get_id();
};

TEST_F(AdmobAdsTest, BeforeInitialisationTheGuardedCallsRefuseAndCallNothingBack) {
    nlohmann::json network = NetworkSettings();
    network["ready"] = false;
    StartAds(network);
    // Far longer than the usual 0.5 s of initialisation, so the network is unready here and not
    // merely late.
    Seconds(3);
    bool called = false;
    AdManager::ShowRv([&] { called = true; }, [&] { called = true; });
    AdManager::ShowBanner();
    AdManager::HideBanner();
    AdManager::ShowMediumBanner();
    AdManager::HideMediumBanner();
    AdManager::ShowInterstitial([&] { called = true; });  // not guarded: silent
    Seconds(1);
    EXPECT_FALSE(called);
    EXPECT_FALSE(AdManager::IsInitialized);
    EXPECT_FALSE(AdManager::IsInterstitialReady());
    // One line for each of the five guarded calls: the rewarded video, and showing and hiding both
    // banners.
    EXPECT_EQ(Count("log", "[info] Sdk Init fail!"), 5);
    EXPECT_TRUE(traces_.Records("ad").empty());
}

// Every ready adapter wires the facade again; the adapters are walked in their order.
TEST_F(AdmobAdsTest, InitialisationLogsEachAdapterAndWiresUpOncePerReadyOne) {
    nlohmann::json network = NetworkSettings();
    network["adapters"] = {{{"name", "Unity"}, {"state", 0}},
                           {{"name", "GADMobileAds"}, {"state", 1}},
                           {{"name", "AppLovin"}, {"state", 1}}};
    StartAds(network);
    // 0.5 s is 30 frames, and the answer is only seen on the frame after them.
    Seconds(0.5);
    EXPECT_FALSE(AdManager::IsInitialized);
    Frames(1);
    EXPECT_TRUE(AdManager::IsInitialized);
    const auto logs = traces_.Records("log");
    const auto unity = std::find(logs.begin(), logs.end(), "[info] Adapter: Unity not ready.");
    const auto gad = std::find(logs.begin(), logs.end(), "[info] Adapter: GADMobileAds is initialized.");
    const auto lovin = std::find(logs.begin(), logs.end(), "[info] Adapter: AppLovin is initialized.");
    // A missing line would leave its iterator at the end, so this chain proves both that all three
    // were logged and that they came in order.
    EXPECT_TRUE(unity < gad && gad < lovin && lovin != logs.end());
    // Two of the three adapters are ready, and each of them requests both kinds of ad.
    EXPECT_EQ(Count("ad", "load rewarded"), 2);
    EXPECT_EQ(Count("ad", "load interstitial"), 2);
    Seconds(1.5);
    EXPECT_EQ(Count("event", "RVLoadSucc RVLoadSucc="), 2);
    ShowRvCounting();  // the last wiring's video
    Seconds(12);
    // Although the wiring ran twice, one shown video pays out once.
    EXPECT_EQ(rewards_, 1);
}

TEST_F(AdmobAdsTest, AWatchedVideoRewardsOnceOnTheMainThreadAndTheNextOneLoads) {
    StartAndLoad();
    ShowRvCounting();
    // Room for the 10 s video and for the 1 s load that follows it.
    Seconds(12);
    EXPECT_EQ(rewards_, 1);
    EXPECT_FALSE(offMainThread_);
    // The exact sequence matters: the reward comes before the close, and the next video is
    // requested only after the close.
    EXPECT_EQ(traces_.Records("ad"),
              (std::vector<std::string>{"init", "load interstitial", "load rewarded", "loaded interstitial",
                                        "loaded rewarded", "show rewarded", "reward coins 1", "closed rewarded",
                                        "load rewarded", "loaded rewarded"}));
    EXPECT_EQ(Count("event", "RVShowed RVShowed="), 1);
    EXPECT_EQ(Count("log", "[info] HandleRewardedAdOpening event received"), 1);
    EXPECT_EQ(Count("log", "[info] HandleRewardedAdClosed event received"), 1);
}

// One way for a video to end, with the number of rewards it must bring. The name also becomes part
// of the test's name, so it may hold only letters, digits and underscores.
struct CloseCase {
    const char* name;
    const char* viewer;
    double pressCloseAfter;  // seconds after ShowRv; 0: the viewer closes
    int rewards;
};
void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class AdmobAdsCloseTest : public AdmobAdsTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AdmobAdsCloseTest, AVideoClosedBeforeItsCountdownEndsRewardsNothingAndANewOneLoads) {
    nlohmann::json network = NetworkSettings();
    network["viewer"] = GetParam().viewer;
    StartAndLoad(network);
    ShowRvCounting();
    if (GetParam().pressCloseAfter > 0) {
        // The countdown is 10 s, so a press after 5 s comes too early for the reward and one after
        // 11 s finds it already earned.
        Seconds(GetParam().pressCloseAfter);
        sdk::ads::AdScreen::PressClose();
    }
    Seconds(13);
    EXPECT_EQ(rewards_, GetParam().rewards);
    EXPECT_EQ(Count("ad", "reward coins 1"), GetParam().rewards);
    EXPECT_EQ(Count("ad", "closed rewarded"), 1);
    // The first load belongs to the start-up and the second follows the close, whether or not a
    // reward was earned.
    EXPECT_EQ(Count("ad", "load rewarded"), 2);
    EXPECT_EQ(Count("ad", "loaded rewarded"), 2);
}

INSTANTIATE_TEST_SUITE_P(Closes, AdmobAdsCloseTest,
                         ::testing::Values(CloseCase{"ViewerClosesEarly", "close-early", 0, 0},
                                           CloseCase{"CloseButtonBeforeTheEnd", "player", 5, 0},
                                           CloseCase{"CloseButtonAfterTheEnd", "player", 11, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdmobAdsTest, WithNoVideoLoadedOnlyTheNotReadyCallbackRuns) {
    nlohmann::json network = NetworkSettings();
    network["rewarded"]["fill"] = 0;
    StartAndLoad(network);
    EXPECT_EQ(Count("event", "RVoadFail RVoadFail="), 1);
    EXPECT_EQ(Count("log", "[info] HandleRewardedAdFailedToLoad event received with message: No fill."), 1);
    int notReady = 0;
    // A caller may pass no not-ready callback; the call then does nothing visible. Only the second
    // call can raise the counter.
    AdManager::ShowRv([this] { ++rewards_; }, nullptr);
    AdManager::ShowRv([this] { ++rewards_; }, [&] { ++notReady; });
    Seconds(12);
    EXPECT_EQ(rewards_, 0);
    EXPECT_EQ(notReady, 1);
    EXPECT_EQ(Count("ad", "show rewarded"), 0);
    EXPECT_EQ(Count("ad", "load rewarded"), 1);  // a failed video is not retried
}

TEST_F(AdmobAdsTest, ASecondShowBannerReusesTheViewAndHidingHidesIt) {
    StartAndLoad();
    AdManager::HideBanner();  // before any show: nothing
    AdManager::ShowBanner();
    // Just over the 1 s latency, so the banner is loaded before it is hidden.
    Seconds(1.1);
    AdManager::HideBanner();
    AdManager::ShowBanner();
    EXPECT_EQ(Count("event", "BannerLoad BannerLoad="), 1);
    // Each of the two shows is reported, but both use the one banner that was loaded; the hide
    // before the first show leaves no record.
    EXPECT_EQ(Count("event", "BannerShowed BannerShowed="), 2);
    EXPECT_EQ(Count("ad", "load banner"), 1);
    EXPECT_EQ(Count("ad", "loaded banner"), 1);
    EXPECT_EQ(Count("ad", "show banner"), 2);
    EXPECT_EQ(Count("ad", "closed banner"), 1);
    const auto shown = sdk::ads::AdScreen::Banners();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].position, sdk::ads::AdPosition::Bottom);
    EXPECT_TRUE(shown[0].filled);
}

TEST_F(AdmobAdsTest, TheMediumBannerShowsAtItsPositionWithoutAnalytics) {
    StartAndLoad();
    AdManager::ShowMediumBanner();
    // The second call must neither add another view nor load again.
    AdManager::ShowMediumBanner();
    const auto shown = sdk::ads::AdScreen::Banners();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].size, sdk::ads::AdSize::MediumRectangle);
    EXPECT_EQ(shown[0].position, sdk::ads::AdPosition::Center);
    EXPECT_EQ(Count("ad", "load medium-banner"), 1);
    AdManager::HideMediumBanner();
    EXPECT_TRUE(sdk::ads::AdScreen::Banners().empty());
    EXPECT_FALSE(traces_.Contains("event", "Banner"));
}

TEST_F(AdmobAdsTest, AFailingInterstitialIsRequestedAgainFiveSecondsAfterEachFailure) {
    nlohmann::json network = NetworkSettings();
    network["interstitial"]["loadError"] = "Network Error";
    StartAds(network);
    std::vector<double> failedAt;
    std::vector<double> loadAt;
    // Frames are run one at a time so that each new record can be dated. The first request goes
    // out at about 0.5 s and each round takes 6 s, 1 s to fail and 5 s to wait, so the fourth
    // comes at about 18.5 s, inside the limit of 22 s.
    for (int frame = 0; frame < 60 * 22 && loadAt.size() < 4; ++frame) {
        const long fails = Count("ad", "load-failed interstitial");
        const long loads = Count("ad", "load interstitial");
        Frames(1);
        if (Count("ad", "load-failed interstitial") > fails) failedAt.push_back(engine::Time::time());
        if (Count("ad", "load interstitial") > loads) loadAt.push_back(engine::Time::time());
    }
    ASSERT_EQ(loadAt.size(), 4u);
    ASSERT_GE(failedAt.size(), 3u);
    // The wait is measured from the failure, not from the request before it, and may be off by one
    // and a half frames.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(loadAt[i + 1] - failedAt[i], 5, 1.5 / 60) << "retry " << i;
    // The loop ends with the fourth request, before that one can fail, which leaves exactly three
    // failures.
    EXPECT_EQ(Count("event", "InterLoadFail InterLoadFail="), 3);
    EXPECT_EQ(Count("log", "[info] HandleFailedToReceiveAd event received with message: Network Error"), 3);
}

TEST_F(AdmobAdsTest, AnInterstitialThatIsNotLoadedNeverCallsBack) {
    nlohmann::json network = NetworkSettings();
    network["interstitial"]["fill"] = 0;
    StartAndLoad(network);
    bool called = false;
    EXPECT_FALSE(AdManager::IsInterstitialReady());
    // The callback stands for a closed ad, not for a finished call: with nothing loaded it never
    // runs, so a caller cannot wait for it.
    AdManager::ShowInterstitial([&] { called = true; });
    Seconds(10);
    EXPECT_FALSE(called);
    EXPECT_EQ(Count("ad", "show interstitial"), 0);
}

TEST_F(AdmobAdsTest, AShownInterstitialCallsBackOnceClosedAndLoadsTheNext) {
    StartAndLoad();
    EXPECT_TRUE(AdManager::IsInterstitialReady());
    int called = 0;
    AdManager::ShowInterstitial([&] { ++called; });
    // Showing uses up the loaded ad at once, so readiness drops before any frame has run.
    EXPECT_FALSE(AdManager::IsInterstitialReady());
    Seconds(7);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Count("event", "InterShowed InterShowed="), 1);
    EXPECT_EQ(Count("log", "[info] HandleAdOpened event received"), 1);
    EXPECT_EQ(Count("ad", "closed interstitial"), 1);
    Seconds(1.1);
    EXPECT_TRUE(AdManager::IsInterstitialReady());
}

// While a full-screen ad is up the game stands still and the music is ducked; after it, the
// game gets back the time scale it had.
class AdmobAdsHoldTest : public AdmobAdsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AdmobAdsHoldTest, TheTimeScaleAndTheMusicAreHeldAndGivenBack) {
    StartAndLoad();
    // A scale other than 1 tells giving back the earlier value apart from merely resetting to
    // normal speed.
    engine::Time::SetTimeScale(0.5f);
    Frames(1);
    if (std::string(GetParam()) == "rewarded")
        AdManager::ShowRv(nullptr, nullptr);
    else
        AdManager::ShowInterstitial(nullptr);
    Frames(2);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(AudioMix::IsMusicDucked());
    const float gameTime = engine::Time::time();
    // 3 s lie within both countdowns, 5 s and 10 s, so either ad is still up and game time must
    // not have moved.
    Seconds(3);
    EXPECT_EQ(engine::Time::time(), gameTime);
    // The ad ends although the time scale is 0, so its countdown does not run on game time.
    // Together with the frames before, this is longer than the 10 s video.
    Seconds(10);
    EXPECT_EQ(Count("ad", std::string("closed ") + GetParam()), 1);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_FALSE(AudioMix::IsMusicDucked());
}

INSTANTIATE_TEST_SUITE_P(Kinds, AdmobAdsHoldTest, ::testing::Values("rewarded", "interstitial"));

TEST_F(AdmobAdsTest, AnAdapterGoneUnderAFullScreenAdGivesTheGameBack) {
    StartAndLoad();
    AdManager::ShowRv(nullptr, nullptr);
    Frames(2);
    ASSERT_EQ(engine::Time::timeScale(), 0);
    // This removes the facade and the adapter together while the video is still up. The
    // destruction takes effect at the end of the next frame, and that alone must lift the hold on
    // time and music.
    engine::Destroy(&AdManager::s_instance->gameObject());
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(AudioMix::IsMusicDucked());
    Seconds(12);  // its notifications find no adapter
    EXPECT_EQ(Count("ad", "closed rewarded"), 0);
}

TEST_F(AdmobAdsTest, TheFacadeSurvivesLoadsAndALaterCopyRemovesItself) {
    StartAndLoad();
    AdManager* first = AdManager::s_instance.Get();
    // The second scene brings its own facade. The first one outlives the change of scene, and the
    // newcomer removes its whole object, so looking it up by name finds nothing.
    content_.Write("scenes/Second.json", R"({"objects": [{"name": "More Ads", "components": [{"AdManager": {}}]}]})");
    Load("Second");
    EXPECT_EQ(AdManager::s_instance.Get(), first);
    EXPECT_EQ(engine::GameObject::Find("More Ads"), nullptr);
}

// Thousands of rewarded videos shown one after the other while the frames run: every reward
// arrives once, on the main thread, none lost and none doubled.
TEST_F(AdmobAdsTest, ThousandsOfRewardedNotificationsGrantEachRewardOnce) {
    nlohmann::json network = NetworkSettings();
    // This viewer leaves the closing to the test. With no latency and no countdown, the videos
    // follow each other as fast as the frames allow.
    network["viewer"] = "player";
    network["rewarded"]["latency"] = 0;
    network["rewarded"]["countdown"] = 0;
    network["interstitial"]["fill"] = 0;
    StartAndLoad(network);
    constexpr int kVideos = 1500;
    int asked = 0;
    int notReady = 0;
    // The difference is the number of videos accepted so far, since a request that meets no loaded
    // video is counted on both sides. The frame limit of six per video ends the loop if the videos
    // stop coming.
    for (int frame = 0; frame < kVideos * 6 && asked - notReady < kVideos; ++frame) {
        const auto up = sdk::ads::AdScreen::FullScreen();
        // The state was read before this close, so the next request waits for a later frame even
        // if the screen is free at once.
        if (up && up->rewardEarned) sdk::ads::AdScreen::PressClose();
        if (!up) {
            ++asked;
            AdManager::ShowRv([this] { ++rewards_; if (std::this_thread::get_id() != mainThread_) offMainThread_ = true; },
                              [&] { ++notReady; });
        }
        Frames(1);
    }
    // The loop stops as soon as the last video is accepted, and nobody closes that one; these
    // frames let its reward arrive.
    Frames(5);
    EXPECT_EQ(asked - notReady, kVideos);
    EXPECT_EQ(rewards_, kVideos);
    EXPECT_EQ(Count("ad", "reward coins 1"), kVideos);
    EXPECT_FALSE(offMainThread_);
}

}  // namespace
