#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/AdScreen.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/core/ServiceThread.h"

namespace sdk::ads {

class BannerView;
class FullScreenAd;

enum class AdKind { Banner, MediumBanner, Interstitial, Rewarded };

// How the simulated viewer treats a full-screen ad: watches it to the end (a rewarded video to
// its reward) and closes it shortly after, closes it halfway, or waits for the close button.
enum class Viewer { Watch, CloseEarly, Player };

// What ads.json gives one kind of ad.
struct KindSettings {
    double fill = 1;          // the share of loads that get an ad
    double latency = 1;       // seconds from a load to its answer
    std::string loadError;    // when set, every load fails with it
    std::string showError;    // rewarded: when set, every show fails with it
    double countdown = 5;     // seconds a full-screen ad plays
    std::string rewardType;
    double rewardAmount = 1;
};

// The stand-in network's run state, shared by its ad objects, the screen and the runner's names:
// its settings (read from ads.json on first use in a run), the runner's overrides, the random
// generator of the fill draws, the held initialisations and what is on screen. Safe from any thread.
class AdNetwork {
public:
    // The thread every notification is delivered on.
    static ServiceThread& Thread();

    // Initialisation: `complete` runs on the thread once the network is ready and its latency has passed.
    static void WhenInitialized(std::function<void()> complete);
    static AdapterStatusMap Adapters();

    // Loads: `answer` runs on the thread after the kind's latency, with the failure message or none.
    static void ScheduleLoad(AdKind kind, std::function<void(const std::optional<std::string>& error)> answer);
    static KindSettings Settings(AdKind kind);
    static Viewer viewer();

    // The runner's overrides for this run
    static bool ready();
    static void SetReady(bool ready);
    static std::optional<double> CommonFill();  // none while the kinds differ
    static void SetFill(double fill);           // every kind
    static void SetViewer(Viewer viewer);

    // The screen
    static void AddBanner(const std::shared_ptr<BannerView>& banner);
    static std::vector<BannerOnScreen> ShownBanners();
    // Puts `ad` up as the full-screen ad, unless another is up; returns its show number.
    static std::optional<std::uint64_t> PutUp(const std::shared_ptr<FullScreenAd>& ad, FullScreenKind kind,
                                              double countdown);
    // Marks the show's countdown as run out; false when it is no longer up or had run out already.
    static bool CountdownRanOut(std::uint64_t show);
    // Takes the ad of that show down; false when it is no longer up.
    static bool TakeDown(std::uint64_t show);
    // Takes whatever is up down: the ad, or none when nothing was up.
    static std::shared_ptr<FullScreenAd> TakeDownCurrent();
    static std::optional<FullScreenOnScreen> FullScreenUp();
};

// The viewer kinds by their names in settings and scripts: "watch", "close-early", "player".
std::optional<Viewer> ParseViewer(const std::string& name);
std::string ViewerName(Viewer viewer);

}  // namespace sdk::ads
