/*
 * Runs the ads SDK on a clock the test moves by hand and checks which notifications come, at what
 * time and on which thread. Settings go as JSON into a temporary data directory, and resetting the
 * run state makes the network start over on them, so `Use` comes before any ad is created.
 * `FrameAt` then plays one game frame: it advances the clock and drains the hand-over queue.
 * Results are read straight after it, so the tests rely on due work being finished when it
 * returns. `Heard` collects the notifications as timed lines to compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/inspect/Inspector.h"
#include "engine/system/AppPaths.h"
#include "engine/system/Log.h"
#include "engine/system/RunState.h"
#include "engine/system/TraceRecorder.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/AdScreen.h"
#include "sdk/ads/AdsInspectables.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/ads/RewardedAd.h"
#include "sdk/core/HandOver.h"
#include "sdk/core/ServiceThread.h"
#include "support/engine/TempDir.h"

namespace sdk::ads {
namespace {

// The network's notifications as the test sees them: "TIME what", noted on the thread they come on.
class Heard {
public:
    // Runs on the network's thread while the test's thread may read, hence the lock. The flag is
    // only ever raised, so one notification on a wrong thread is remembered to the end of the
    // test.
    void Note(const std::string& what) {
        const std::lock_guard lock(mutex_);
        if (!AdNetwork::Thread().IsCurrentThread()) offThread_ = true;
        lines_.push_back(what);
    }
    std::vector<std::string> Lines() const {
        const std::lock_guard lock(mutex_);
        return lines_;
    }
    bool offThread() const {
        const std::lock_guard lock(mutex_);
        return offThread_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    bool offThread_ = false;
};

// Each kind of ad fills every load after 1 s. Only the full-screen kinds get a countdown, on
// copies of `kind`, so the banners' settings stay without one. Tests change single keys of the
// returned object and pass it to `Use`.
nlohmann::json BaseSettings() {
    const nlohmann::json kind = {{"fill", 1}, {"latency", 1}};
    nlohmann::json rewarded = kind;
    rewarded["countdown"] = 10;
    rewarded["rewardType"] = "coins";
    rewarded["rewardAmount"] = 25;
    nlohmann::json interstitial = kind;
    interstitial["countdown"] = 5;
    // nlohmann::json makes an object of a braced list whose elements are all pairs starting with a
    // string, and an array of other lists. The extra braces around the adapters therefore give an
    // array of two objects.
    return {{"adapters", {{{"name", "First"}, {"state", 0}, {"description", "Timeout"}},
                          {{"name", "Second"}, {"state", 1}, {"description", "Ready"}}}},
            {"initLatency", 0.5},
            {"viewer", "watch"},
            {"banner", kind},
            {"mediumBanner", kind},
            {"interstitial", interstitial},
            {"rewarded", rewarded}};
}

class AdNetworkTest : public ::testing::Test {
protected:
    // The directories must be set before `Use`, which writes the settings and resets the run. The
    // content directory is an empty temporary one, leaving the test's own `ads.json` as the
    // settings file.
    AdNetworkTest() {
        engine::Log::SetEchoToStderr(false);
        engine::AppPaths::SetDataDirectory(data_.Path().string());
        engine::AppPaths::SetContentDirectory(noContent_.Path().string());
        Use(BaseSettings());
    }
    // This body runs before the members are destroyed, so the run is reset while the recorder,
    // `heard_` and both directories still exist.
    ~AdNetworkTest() override { engine::RunState::ResetAll(); }

    // A new run on these settings (the data directory's ads.json).
    void Use(const nlohmann::json& settings) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the reset.
        std::ofstream(data_.File("ads.json")) << settings.dump();
        engine::RunState::ResetAll();
    }

    // The clock moves first, so that whatever the due work hands over is drained in the same
    // frame.
    void FrameAt(double time) {
        ServiceClock::AdvanceTo(time);
        HandOver::Drain();
    }

    // Frames of 0.05 s up to `time`, so that due times fall between frames as in a game.
    void RunUntil(double time) {
        // Counts whole frames instead of adding 0.05, so no rounding error builds up. The first
        // frame is the one after now: at 1.05 the product is 21, so it starts at frame 22, 1.10 s.
        // The 1e-6 keeps a product just under 21 from being cut to 20, and the 1e-9 lets the frame
        // at `time` itself run. A `time` already reached runs no frame.
        for (int frame = static_cast<int>(ServiceClock::Now() * 20 + 1e-6) + 1; frame / 20.0 <= time + 1e-9; ++frame)
            FrameAt(frame / 20.0);
    }

    // Moves the clock on by 1 s, the latency in `BaseSettings`. Two calls in a row thus load at 1
    // s and 2 s, and a show right after the first happens at 1 s.
    std::shared_ptr<RewardedAd> LoadedRewarded() {
        auto ad = RewardedAd::Create("rv-unit");
        Listen(*ad);
        ad->LoadAd(AdRequest{});
        FrameAt(ServiceClock::Now() + 1);
        EXPECT_TRUE(ad->IsLoaded());
        return ad;
    }

    // The handlers capture the fixture, so the ad must not notify after the test ends. They must
    // be subscribed before the load or show whose answer is wanted.
    void Listen(RewardedAd& ad) {
        ad.OnAdLoaded.Subscribe([this] { Note("loaded"); });
        ad.OnAdFailedToLoad.Subscribe([this](const std::string& message) { Note("failed to load: " + message); });
        ad.OnAdOpening.Subscribe([this] { Note("opening"); });
        ad.OnAdFailedToShow.Subscribe([this](const std::string& message) { Note("failed to show: " + message); });
        ad.OnUserEarnedReward.Subscribe(
            [this](const Reward& reward) { Note("reward " + reward.type + " " + std::to_string(int(reward.amount))); });
        ad.OnAdClosed.Subscribe([this] { Note("closed"); });
    }

    // Two decimals are enough to tell frames of 0.05 s apart. The lines carry no ad name, so tests
    // with two ads tell them apart by time and order.
    void Note(const std::string& what) {
        char time[16];
        std::snprintf(time, sizeof time, "%.2f ", ServiceClock::Now());
        heard_.Note(time + what);
    }

    TempDir data_{"sniper-ads-data"};
    TempDir noContent_{"sniper-ads-content"};
    engine::TraceRecorder traces_;
    Heard heard_;
};

TEST_F(AdNetworkTest, ALoadIsAnsweredOnTheNetworksThreadAfterItsLatency) {
    auto ad = RewardedAd::Create("rv-unit");
    Listen(*ad);
    ad->LoadAd(AdRequest{});
    // One frame short of the latency nothing may have come; the next lands exactly on the due
    // time, which counts as due.
    FrameAt(0.95);
    EXPECT_FALSE(ad->IsLoaded());
    FrameAt(1.0);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(heard_.Lines(), (std::vector<std::string>{"1.00 loaded"}));
    EXPECT_FALSE(heard_.offThread());
}

// `rewarded` holds only the keys to change; `heard` is the single line expected.
struct LoadFailureCase {
    const char* name;
    nlohmann::json rewarded;
    std::string heard;
};
void PrintTo(const LoadFailureCase& c, std::ostream* out) { *out << c.name; }

class AdLoadFailureTest : public AdNetworkTest, public ::testing::WithParamInterface<LoadFailureCase> {};

TEST_P(AdLoadFailureTest, AFailedLoadSaysWhyAndLeavesTheAdUnloaded) {
    nlohmann::json settings = BaseSettings();
    // Merges the case's keys over the defaults. "NoFill" keeps the latency of 1 s and fails at
    // 1.00, while "LoadError" brings its own 0.3 and fails at 0.30.
    settings["rewarded"].update(GetParam().rewarded);
    Use(settings);
    auto ad = RewardedAd::Create("rv-unit");
    Listen(*ad);
    ad->LoadAd(AdRequest{});
    RunUntil(2);
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_EQ(heard_.Lines(), (std::vector<std::string>{GetParam().heard}));
}

INSTANTIATE_TEST_SUITE_P(Failures, AdLoadFailureTest,
                         ::testing::Values(LoadFailureCase{"NoFill", {{"fill", 0}}, "1.00 failed to load: No fill."},
                                           LoadFailureCase{"LoadError",
                                                           {{"latency", 0.3}, {"loadError", "Network Error"}},
                                                           "0.30 failed to load: Network Error"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A fill rate between 0 and 1 fills about that share of loads, drawn from the network's own
// seeded generator: the same seed fills the same loads.
TEST_F(AdNetworkTest, APartialFillIsDrawnFromTheSeededGenerator) {
    // `Use` resets the run on each call, so the second round starts with a fresh generator and has
    // its loads answered at 1 s again.
    const auto fills = [this] {
        nlohmann::json settings = BaseSettings();
        settings["interstitial"]["fill"] = 0.5;
        settings["seed"] = 42;
        Use(settings);
        std::vector<std::shared_ptr<InterstitialAd>> ads;
        for (int i = 0; i < 200; ++i) {
            ads.push_back(InterstitialAd::Create("unit"));
            ads.back()->LoadAd(AdRequest{});
        }
        FrameAt(1);
        std::vector<bool> filled;
        for (const auto& ad : ads) filled.push_back(ad->IsLoaded());
        return filled;
    };
    const std::vector<bool> first = fills();
    const auto count = std::count(first.begin(), first.end(), true);
    // With a fill of 0.5, 200 loads give 100 on average with a standard deviation of about 7. The
    // bounds lie 40 away on either side, so a fair draw stays well inside for nearly any seed.
    EXPECT_GT(count, 60);
    EXPECT_LT(count, 140);
    EXPECT_EQ(fills(), first);
}

TEST_F(AdNetworkTest, InitialisationReportsTheAdaptersInTheirOrder) {
    AdapterStatusMap reported;
    MobileAds::Initialize([&](const AdapterStatusMap& adapters) { reported = adapters; });
    // `initLatency` is 0.5, so the report must still be missing at 0.45.
    FrameAt(0.45);
    EXPECT_TRUE(reported.empty());
    FrameAt(0.5);
    // Fatal on purpose: the lines below index both entries.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0].first, "First");
    EXPECT_EQ(reported[0].second.state, AdapterStatus::kNotReady);
    EXPECT_EQ(reported[0].second.description, "Timeout");
    EXPECT_EQ(reported[1].first, "Second");
    EXPECT_EQ(reported[1].second.state, AdapterStatus::kReady);
}

TEST_F(AdNetworkTest, ANetworkNotReadyHoldsTheInitialisationUntilReleased) {
    nlohmann::json settings = BaseSettings();
    settings["ready"] = false;
    Use(settings);
    bool initialised = false;
    MobileAds::Initialize([&](const AdapterStatusMap&) { initialised = true; });
    RunUntil(10);
    EXPECT_FALSE(initialised);
    // The latency counts from the release, not from the call. Released at 10 s, the initialisation
    // completes at 10.5, although 0.5 s after the call passed long ago.
    AdNetwork::SetReady(true);
    FrameAt(10.45);
    EXPECT_FALSE(initialised);
    FrameAt(10.5);
    EXPECT_TRUE(initialised);
}

// `heard` is what must follow the "1.00 loaded" line that every viewer gets.
struct ViewerCase {
    const char* viewer;
    std::vector<std::string> heard;
};
void PrintTo(const ViewerCase& c, std::ostream* out) { *out << c.viewer; }

class AdViewerTest : public AdNetworkTest, public ::testing::WithParamInterface<ViewerCase> {};

// Shown at 1 s with a countdown of 10 s.
TEST_P(AdViewerTest, TheViewerWatchesClosesEarlyOrWaitsForTheCloseButton) {
    // Replaces the "watch" from the settings while the network runs. The parsed result is
    // dereferenced unchecked, so each case must name a viewer that `ParseViewer` knows.
    AdNetwork::SetViewer(*ParseViewer(GetParam().viewer));
    auto ad = LoadedRewarded();
    ad->Show();
    // Showing uses up the load at once, before any frame is run.
    EXPECT_FALSE(ad->IsLoaded());
    RunUntil(20);
    std::vector<std::string> expected = {"1.00 loaded"};
    expected.insert(expected.end(), GetParam().heard.begin(), GetParam().heard.end());
    EXPECT_EQ(heard_.Lines(), expected);
}

INSTANTIATE_TEST_SUITE_P(Viewers, AdViewerTest,
                         ::testing::Values(ViewerCase{"watch", {"1.00 opening", "11.00 reward coins 25", "11.50 closed"}},
                                           ViewerCase{"close-early", {"1.00 opening", "6.00 closed"}},
                                           ViewerCase{"player", {"1.00 opening", "11.00 reward coins 25"}}),
                         [](const auto& info) {
                             std::string name = info.param.viewer;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "close-early" becomes "closeearly".
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(AdNetworkTest, TheScreenShowsTheFullScreenAdWithItsCountdown) {
    // The player never closes by himself, which keeps the ad up for the second look at 12 s.
    AdNetwork::SetViewer(Viewer::Player);
    auto ad = LoadedRewarded();
    ad->Show();
    FrameAt(1.05);
    auto up = AdScreen::FullScreen();
    ASSERT_TRUE(up);
    EXPECT_EQ(up->kind, FullScreenKind::Rewarded);
    // Shown at 1 s and read at 1.05, so 10 - 0.05 = 9.95 s are left.
    EXPECT_NEAR(up->secondsLeft, 9.95, 1e-9);
    EXPECT_FALSE(up->rewardEarned);
    RunUntil(12);
    up = AdScreen::FullScreen();
    ASSERT_TRUE(up);
    // One second past the end of the countdown: the time left stops at 0 and does not turn
    // negative.
    EXPECT_EQ(up->secondsLeft, 0);
    EXPECT_TRUE(up->rewardEarned);
}

struct CloseCase {
    const char* name;
    // Must lie on a 0.05 s frame, as `RunUntil` stops on those. 10.95 is the last frame before the
    // reward is due at 11.00.
    double pressAt;
    std::vector<std::string> heard;
};
void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class AdCloseTest : public AdNetworkTest, public ::testing::WithParamInterface<CloseCase> {};

// The close button closes at once; before the countdown ends the reward never comes.
TEST_P(AdCloseTest, TheCloseButtonClosesNowAndEarnsOnlyAfterTheCountdown) {
    AdNetwork::SetViewer(Viewer::Player);
    auto ad = LoadedRewarded();
    ad->Show();
    RunUntil(GetParam().pressAt);
    AdScreen::PressClose();
    // Checked without a frame in between: the ad must be off the screen when the press returns.
    EXPECT_FALSE(AdScreen::FullScreen());
    // Runs far past 11 s, so that a reward still coming after an early close would be heard.
    RunUntil(20);
    std::vector<std::string> expected = {"1.00 loaded", "1.00 opening"};
    expected.insert(expected.end(), GetParam().heard.begin(), GetParam().heard.end());
    EXPECT_EQ(heard_.Lines(), expected);
}

INSTANTIATE_TEST_SUITE_P(Presses, AdCloseTest,
                         ::testing::Values(CloseCase{"BeforeTheCountdown", 5, {"5.00 closed"}},
                                           CloseCase{"JustBeforeTheCountdown", 10.95, {"10.95 closed"}},
                                           CloseCase{"AfterTheCountdown", 12, {"11.00 reward coins 25", "12.00 closed"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdNetworkTest, PressingCloseWithNothingUpDoesNothing) {
    AdScreen::PressClose();
    RunUntil(1);
    EXPECT_TRUE(heard_.Lines().empty());
}

TEST_F(AdNetworkTest, AShowThatCannotHappenSaysWhyOnTheThread) {
    nlohmann::json settings = BaseSettings();
    settings["rewarded"]["showError"] = "Internal error";
    Use(settings);
    auto notLoaded = RewardedAd::Create("rv-unit");
    Listen(*notLoaded);
    // Nothing was loaded, so this fails at 0 s; `LoadedRewarded` then takes the clock to 1 s for
    // the other ad.
    notLoaded->Show();
    auto failing = LoadedRewarded();
    failing->Show();
    RunUntil(2);
    EXPECT_EQ(heard_.Lines(), (std::vector<std::string>{"0.00 failed to show: The ad is not ready.", "1.00 loaded",
                                                        "1.00 failed to show: Internal error"}));
    EXPECT_TRUE(failing->IsLoaded());  // it may be tried again
    EXPECT_FALSE(heard_.offThread());
}

TEST_F(AdNetworkTest, OneFullScreenAdIsUpAtATime) {
    AdNetwork::SetViewer(Viewer::Player);
    auto first = LoadedRewarded();
    auto second = LoadedRewarded();
    // Both are shown at 2 s, the time the second load finished. `first` opens and stays up, so
    // `second` is refused and keeps its load for another try.
    first->Show();
    second->Show();
    FrameAt(2.05);
    const std::vector<std::string> heard = heard_.Lines();
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[2], "2.00 opening");
    EXPECT_EQ(heard[3], "2.00 failed to show: Another full-screen ad is showing.");
    EXPECT_TRUE(second->IsLoaded());
}

TEST_F(AdNetworkTest, AnInterstitialPlaysItsCountdownAndEarnsNothing) {
    auto ad = InterstitialAd::Create("inter-unit");
    ad->OnAdOpening.Subscribe([this] { Note("opening"); });
    ad->OnAdClosed.Subscribe([this] { Note("closed"); });
    ad->LoadAd(AdRequest{});
    FrameAt(1);
    ad->Show();
    FrameAt(1.05);
    const auto up = AdScreen::FullScreen();
    ASSERT_TRUE(up);
    EXPECT_EQ(up->kind, FullScreenKind::Interstitial);
    RunUntil(10);
    // Opened at 1 s with a countdown of 5 s and closed half a second after its end by the watching
    // viewer: 1 + 5 + 0.5 = 6.5.
    EXPECT_EQ(heard_.Lines(), (std::vector<std::string>{"1.00 opening", "6.50 closed"}));
    EXPECT_FALSE(AdScreen::FullScreen());
}

TEST_F(AdNetworkTest, BannersShowAtTheirPlacesAsPlaceholdersUntilLoaded) {
    auto banner = BannerView::Create("banner-unit", AdSize::SmartBanner, AdPosition::Bottom);
    auto medium = BannerView::Create("medium-unit", AdSize::MediumRectangle, AdPosition::TopRight);
    banner->OnAdLoaded.Subscribe([this] { Note("banner loaded"); });
    banner->LoadAd(AdRequest{});
    banner->Show();
    medium->Show();
    // Banners come up on `Show` even before their load is answered, here in the order they were
    // shown. `medium` is never loaded at all.
    auto shown = AdScreen::Banners();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].position, AdPosition::Bottom);
    EXPECT_FALSE(shown[0].filled);
    EXPECT_EQ(shown[1].size, AdSize::MediumRectangle);
    EXPECT_EQ(shown[1].position, AdPosition::TopRight);
    FrameAt(1);
    EXPECT_TRUE(AdScreen::Banners()[0].filled);
    medium->Hide();
    // The earlier list is a copy taken before `Hide`, so it has to be fetched again.
    shown = AdScreen::Banners();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].size, AdSize::SmartBanner);
    // Drops the test's only reference to the banner, and with it the banner leaves the screen
    // without a `Hide`.
    banner.reset();
    EXPECT_TRUE(AdScreen::Banners().empty());
    EXPECT_EQ(heard_.Lines(), (std::vector<std::string>{"1.00 banner loaded"}));
}

// IsLoaded is asked every frame, and all the while from a second thread, as the network's
// thread delivers hundreds of loads.
TEST_F(AdNetworkTest, IsLoadedIsSafeFromTheMainThreadWhileTheThreadDelivers) {
    nlohmann::json settings = BaseSettings();
    settings["rewarded"]["latency"] = 0.2;
    Use(settings);
    constexpr int kFrames = 120;
    constexpr int kPerFrame = 5;
    std::vector<std::shared_ptr<RewardedAd>> ads;
    std::atomic<int> loaded{0};
    // The ads and their handlers are all in place before the poller starts, and the vector isn't
    // changed afterwards, so both threads can walk it without a lock.
    for (int i = 0; i < kFrames * kPerFrame; ++i) {
        ads.push_back(RewardedAd::Create("rv-unit"));
        // Called on the network's thread, hence the atomic counter.
        ads.back()->OnAdLoaded.Subscribe([&loaded] { ++loaded; });
    }
    std::atomic<bool> stop{false};
    std::atomic<bool> polledLoaded{false};
    std::thread poller([&] {
        while (!stop)
            for (const auto& ad : ads)
                if (ad->IsLoaded()) polledLoaded = true;
    });
    int sawLoaded = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Five new loads a frame, 600 in all. Each is answered 0.2 s, or 12 frames, later, so
        // deliveries overlap with new requests and with both pollers for most of the run.
        for (int i = 0; i < kPerFrame; ++i) ads[frame * kPerFrame + i]->LoadAd(AdRequest{});
        for (const auto& ad : ads) sawLoaded += ad->IsLoaded() ? 1 : 0;
        FrameAt((frame + 1) / 60.0);
    }
    // The last loads are asked for at 119/60, about 1.98 s, and are due at about 2.18, so 3 s
    // covers them all.
    RunUntil(3);
    stop = true;
    // The poller uses `ads` and both flags by reference, so it must end before they go. The checks
    // that could end the test early come after this line or are not fatal.
    poller.join();
    EXPECT_GT(sawLoaded, 0);
    EXPECT_TRUE(polledLoaded);
    EXPECT_EQ(loaded, kFrames * kPerFrame);
    EXPECT_TRUE(std::all_of(ads.begin(), ads.end(), [](const auto& ad) { return ad->IsLoaded(); }));
}

TEST_F(AdNetworkTest, BadSettingsAreNamedAndTheirDefaultsUsed) {
    nlohmann::json settings = BaseSettings();
    settings["adapters"].push_back({{"name", "Broken"}, {"state", 7}});
    settings["viewer"] = "sleepy";
    settings["rewarded"]["fill"] = 3;
    Use(settings);
    // The third adapter, index 2, is dropped for its state of 7 while the two good ones stay. The
    // unknown viewer falls back to watching and the fill of 3 to 1.
    EXPECT_EQ(AdNetwork::Adapters().size(), 2u);
    EXPECT_EQ(AdNetwork::viewer(), Viewer::Watch);
    EXPECT_EQ(AdNetwork::Settings(AdKind::Rewarded).fill, 1);
    EXPECT_TRUE(traces_.Contains("log", "adapters[2] needs a \"name\" and a \"state\" of 0 or 1"));
    EXPECT_TRUE(traces_.Contains("log", "\"viewer\" must be"));
    EXPECT_TRUE(traces_.Contains("log", "ads.json: rewarded: \"fill\" must be from"));
}

// The runner's names read and set the network, and refuse what it cannot take.
TEST_F(AdNetworkTest, TheRunnersNamesReadAndSetTheNetwork) {
    AdsInspectables::Register();
    using engine::Inspector;
    // `Set` answers with an empty string on success and with an error text otherwise. 0.25 is
    // exact in binary, so the float given here equals the double compared below.
    EXPECT_EQ(Inspector::Set("Ads.fill", 0.25f), "");
    EXPECT_EQ(Inspector::Get("Ads.fill").value, engine::InspectValue(0.25f));
    EXPECT_EQ(AdNetwork::Settings(AdKind::Banner).fill, 0.25);
    EXPECT_NE(Inspector::Set("Ads.fill", 1.5f), "");
    EXPECT_EQ(Inspector::Set("Ads.viewer", std::string("close-early")), "");
    EXPECT_EQ(Inspector::Get("Ads.viewer").value, engine::InspectValue(std::string("close-early")));
    EXPECT_NE(Inspector::Set("Ads.viewer", std::string("asleep")), "");
    EXPECT_EQ(Inspector::Set("Ads.ready", false), "");
    EXPECT_EQ(Inspector::Get("Ads.ready").value, engine::InspectValue(false));

    nlohmann::json settings = BaseSettings();
    // The banner now fills at 0.5 and the other kinds at 1, so no single number is right for
    // "Ads.fill": reading it gives an error and no value.
    settings["banner"]["fill"] = 0.5;
    Use(settings);
    EXPECT_FALSE(Inspector::Get("Ads.fill").value);
    EXPECT_NE(Inspector::Get("Ads.fill").error, "");
}

}  // namespace
}  // namespace sdk::ads
