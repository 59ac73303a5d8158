/*
 * Keeps the simulated ad network's state in one record behind one mutex: settings, overrides, fill
 * generator, held initialisations and what is on screen. Current() fills the record from ads.json
 * on first use, and the static methods lock, call it, then read or change the result. Delayed
 * answers go to the service thread, scheduled after the lock is let go. A full-screen ad gets a
 * show number from PutUp, and CountdownRanOut and TakeDown act only while that number is still up,
 * so a late timer cannot touch a later ad.
 */
#include "sdk/ads/AdNetwork.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <random>
#include <utility>

#include "engine/system/Log.h"
#include "engine/system/RunState.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/FullScreenAd.h"
#include "sdk/core/ServiceSettings.h"

namespace sdk::ads {
namespace {

constexpr const char* kAdNetworkSettingsFile = "ads.json";
constexpr const char* kNoFill = "No fill.";
// Indexed by AdKind's numeric value, so the order must match the enum: AdKind::Rewarded is 3 and
// reads the "rewarded" section.
constexpr std::array<const char*, 4> kKindKeys = {"banner", "mediumBanner", "interstitial", "rewarded"};

struct Screen {
    // Held weakly, so being listed here does not keep a banner alive.
    std::vector<std::weak_ptr<BannerView>> banners;  // in the order they were made
    // Owned while on screen; null means nothing is up, whatever the fields below still hold from
    // the last show.
    std::shared_ptr<FullScreenAd> up;
    FullScreenKind kind = FullScreenKind::Interstitial;
    std::uint64_t show = 0;
    double startedAt = 0;
    double countdown = 0;
    bool ranOut = false;
};

struct AdNetworkState {
    bool settingsRead = false;
    AdapterStatusMap adapters;
    double initLatency = 0.5;
    bool ready = true;
    std::mt19937_64 random;
    Viewer viewer = Viewer::Watch;
    std::array<KindSettings, 4> kinds;
    std::vector<std::function<void()>> heldInitializations;
    Screen screen;
    std::uint64_t nextShow = 1;
};

// Not recursive: code holding it must not call a method that locks it again, which is why
// Current() and the readers below leave locking to their caller.
std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

AdNetworkState& SharedAdNetwork() {
    static AdNetworkState state;
    return state;
}

// The adapters in their listed order; an entry that is not {"name", "state" 0 or 1,
// "description"} is named in the log and passed over.
AdapterStatusMap ReadAdapters(const ServiceSettings& settings) {
    const auto found = settings.values().find("adapters");
    // A missing key reports one ready adapter, while an empty list in the settings reports none.
    if (found == settings.values().end()) return {{"AdNetwork", {AdapterStatus::kReady, "Ready"}}};
    AdapterStatusMap adapters;
    if (!found->is_array()) {
        engine::Log::Warning("settings ads.json: \"adapters\" must be a list; no adapter is reported");
        return adapters;
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
        const nlohmann::json& entry = (*found)[i];
        // The order of the tests matters: operator[] on a const json object needs the key to
        // exist, so contains() comes first and short-circuits the rest.
        const bool usable = entry.is_object() && entry.contains("name") && entry["name"].is_string() &&
                            !entry["name"].get<std::string>().empty() && entry.contains("state") &&
                            entry["state"].is_number_integer() &&
                            (entry["state"] == AdapterStatus::kNotReady || entry["state"] == AdapterStatus::kReady);
        if (!usable) {
            engine::Log::Warning("settings ads.json: adapters[" + std::to_string(i) +
                                 "] needs a \"name\" and a \"state\" of 0 or 1; passed over");
            continue;
        }
        // The description is optional; when absent or not a string it becomes empty and the
        // adapter is still listed.
        const auto description = entry.find("description");
        adapters.emplace_back(entry["name"].get<std::string>(),
                              AdapterStatus{entry["state"].get<int>(),
                                            description != entry.end() && description->is_string()
                                                ? description->get<std::string>()
                                                : std::string()});
    }
    return adapters;
}

KindSettings ReadKind(const ServiceSettings& settings) {
    KindSettings kind;
    kind.fill = settings.Number("fill", 1, 0, 1);
    kind.latency = settings.Latency(1);
    kind.loadError = settings.Text("loadError", "");
    kind.showError = settings.Text("showError", "");
    kind.countdown = settings.Number("countdown", 5, 0, 600);
    kind.rewardType = settings.Text("rewardType", "coins");
    kind.rewardAmount = settings.Number("rewardAmount", 1, 0, 1e9);
    return kind;
}

// The state of this run, its settings read on first use. With the lock held.
AdNetworkState& Current() {
    AdNetworkState& state = SharedAdNetwork();
    if (state.settingsRead) return state;
    const ServiceSettings settings = ServiceSettings::Load(kAdNetworkSettingsFile);
    state.settingsRead = true;
    state.adapters = ReadAdapters(settings);
    state.initLatency = settings.Number("initLatency", 0.5, 0, 60);
    state.ready = settings.Flag("ready", true);
    // All kinds draw from this one generator, so the same seed gives the same fills only when the
    // loads are answered in the same order.
    state.random.seed(static_cast<std::uint64_t>(settings.Number("seed", 1, 0, 4294967295.0)));
    const std::string viewer = settings.Text("viewer", "watch");
    if (const auto parsed = ParseViewer(viewer)) {
        state.viewer = *parsed;
    } else {
        engine::Log::Warning("settings ads.json: \"viewer\" must be \"watch\", \"close-early\" or \"player\"; "
                             "\"watch\" is used");
    }
    for (std::size_t i = 0; i < kKindKeys.size(); ++i) state.kinds[i] = ReadKind(settings.Section(kKindKeys[i]));
    return state;
}

// A new run reads the settings afresh, with nothing held, loaded or on screen. What the old run
// held goes once the lock is let go.
void ResetNetwork() {
    // Declared outside the locked block so that the old callbacks and ad are destroyed after the
    // unlock; a destructor that called back into the network would otherwise wait on a mutex its
    // own thread holds. The fresh state has settingsRead false, so the next Current() reads the
    // file again.
    AdNetworkState old;
    {
        const std::lock_guard lock(Mutex());
        std::swap(old, SharedAdNetwork());
    }
}

const engine::RunState::Registration adNetworkRunState("sdk::ads::AdNetwork", &ResetNetwork);

// Returns the failure message, or none when the load succeeds. A configured loadError wins before
// any number is drawn, so such loads do not advance the generator.
std::optional<std::string> DrawLoad(AdKind kind) {
    const std::lock_guard lock(Mutex());
    AdNetworkState& state = Current();
    const KindSettings& settings = state.kinds[static_cast<std::size_t>(kind)];
    if (!settings.loadError.empty()) return settings.loadError;
    // The draw is at least 0 and below 1: fill 1 succeeds each time and fill 0 never does. With
    // fill 0.25, a draw of 0.2 gets an ad and 0.3 gets "No fill."
    if (std::uniform_real_distribution<double>(0, 1)(state.random) < settings.fill) return std::nullopt;
    return kNoFill;
}

}  // namespace

ServiceThread& AdNetwork::Thread() {
    static ServiceThread thread("ads");
    return thread;
}

void AdNetwork::WhenInitialized(std::function<void()> complete) {
    double latency = 0;
    {
        const std::lock_guard lock(Mutex());
        AdNetworkState& state = Current();
        if (!state.ready) {
            // No timer starts here; SetReady(true) schedules the held callback later.
            state.heldInitializations.push_back(std::move(complete));
            return;
        }
        latency = state.initLatency;
    }
    Thread().Schedule(latency, std::move(complete));
}

AdapterStatusMap AdNetwork::Adapters() {
    const std::lock_guard lock(Mutex());
    return Current().adapters;
}

void AdNetwork::ScheduleLoad(AdKind kind, std::function<void(const std::optional<std::string>&)> answer) {
    // The latency is fixed now, but the outcome is drawn when the answer is due, so a SetFill made
    // in between still counts for this load.
    Thread().Schedule(Settings(kind).latency, [kind, answer = std::move(answer)] { answer(DrawLoad(kind)); });
}

// Returns a copy, so the caller can use it without the lock while SetFill changes the original.
KindSettings AdNetwork::Settings(AdKind kind) {
    const std::lock_guard lock(Mutex());
    return Current().kinds[static_cast<std::size_t>(kind)];
}

Viewer AdNetwork::viewer() {
    const std::lock_guard lock(Mutex());
    return Current().viewer;
}

bool AdNetwork::ready() {
    const std::lock_guard lock(Mutex());
    return Current().ready;
}

// Released, the held initialisations complete after the start-up latency, from now.
void AdNetwork::SetReady(bool ready) {
    std::vector<std::function<void()>> released;
    double latency = 0;
    {
        const std::lock_guard lock(Mutex());
        AdNetworkState& state = Current();
        state.ready = ready;
        // The exchange empties the list, so a second SetReady(true) does not run a callback twice.
        // Setting false does not recall completions already scheduled.
        if (ready) released = std::exchange(state.heldInitializations, {});
        latency = state.initLatency;
    }
    for (auto& complete : released) Thread().Schedule(latency, std::move(complete));
}

std::optional<double> AdNetwork::CommonFill() {
    const std::lock_guard lock(Mutex());
    const auto& kinds = Current().kinds;
    // Compared exactly: fills of 0.5, 0.5, 0.5 and 1 give none.
    const bool same = std::all_of(kinds.begin(), kinds.end(), [&](const KindSettings& k) { return k.fill == kinds[0].fill; });
    return same ? std::optional(kinds[0].fill) : std::nullopt;
}

void AdNetwork::SetFill(double fill) {
    const std::lock_guard lock(Mutex());
    // Only the share changes; a kind with a loadError still fails every load, even at fill 1.
    for (KindSettings& kind : Current().kinds) kind.fill = fill;
}

void AdNetwork::SetViewer(Viewer viewer) {
    const std::lock_guard lock(Mutex());
    Current().viewer = viewer;
}

void AdNetwork::AddBanner(const std::shared_ptr<BannerView>& banner) {
    const std::lock_guard lock(Mutex());
    Current().screen.banners.push_back(banner);
}

std::vector<BannerOnScreen> AdNetwork::ShownBanners() {
    std::vector<BannerOnScreen> shown;
    const std::lock_guard lock(Mutex());
    // Views whose owners have let go are dropped here. The loop still tests lock(), because a last
    // owner on another thread may let go in between.
    std::erase_if(Current().screen.banners, [](const std::weak_ptr<BannerView>& view) { return view.expired(); });
    for (const auto& view : Current().screen.banners)
        if (const auto banner = view.lock(); banner && banner->IsShown())
            shown.push_back({banner->size(), banner->position(), banner->IsFilled()});
    return shown;
}

std::optional<std::uint64_t> AdNetwork::PutUp(const std::shared_ptr<FullScreenAd>& ad, FullScreenKind kind,
                                              double countdown) {
    const std::lock_guard lock(Mutex());
    AdNetworkState& state = Current();
    // The ad already up keeps its place. Test and placement share one lock, so two callers cannot
    // both succeed.
    if (state.screen.up) return std::nullopt;
    state.screen.up = ad;
    state.screen.kind = kind;
    state.screen.show = state.nextShow++;
    state.screen.startedAt = ServiceClock::Now();
    state.screen.countdown = countdown;
    state.screen.ranOut = false;
    return state.screen.show;
}

// Test and mark happen under one lock, so only the first call for a show returns true. The ad
// stays up until it is taken down.
bool AdNetwork::CountdownRanOut(std::uint64_t show) {
    const std::lock_guard lock(Mutex());
    Screen& screen = Current().screen;
    if (!screen.up || screen.show != show || screen.ranOut) return false;
    screen.ranOut = true;
    return true;
}

bool AdNetwork::TakeDown(std::uint64_t show) {
    // Declared before the lock, so it is destroyed after it: if this was the last reference, the
    // ad's destructor runs with the mutex free.
    std::shared_ptr<FullScreenAd> down;
    const std::lock_guard lock(Mutex());
    Screen& screen = Current().screen;
    // With show 3 up, TakeDown(2) returns false and leaves it alone.
    if (!screen.up || screen.show != show) return false;
    down = std::exchange(screen.up, nullptr);
    return true;
}

std::shared_ptr<FullScreenAd> AdNetwork::TakeDownCurrent() {
    const std::lock_guard lock(Mutex());
    // The show number stays behind, but with `up` null the pending countdown or close of that show
    // is refused.
    return std::exchange(Current().screen.up, nullptr);
}

std::optional<FullScreenOnScreen> AdNetwork::FullScreenUp() {
    const std::lock_guard lock(Mutex());
    const Screen& screen = Current().screen;
    if (!screen.up) return std::nullopt;
    // Started at 100 with a countdown of 5, the clock at 103 leaves 2 seconds; at 107 the
    // difference is -2 and is held at 0.
    const double left = std::max(0.0, screen.startedAt + screen.countdown - ServiceClock::Now());
    // The reward follows the ranOut mark, not the clock, so secondsLeft can reach 0 shortly before
    // rewardEarned turns true.
    return FullScreenOnScreen{screen.kind, screen.ranOut ? 0.0 : left,
                              screen.ranOut && screen.kind == FullScreenKind::Rewarded};
}

// The match is exact, including case; on none, Current() warns and keeps Viewer::Watch.
std::optional<Viewer> ParseViewer(const std::string& name) {
    if (name == "watch") return Viewer::Watch;
    if (name == "close-early") return Viewer::CloseEarly;
    if (name == "player") return Viewer::Player;
    return std::nullopt;
}

std::string ViewerName(Viewer viewer) {
    switch (viewer) {
    case Viewer::Watch: return "watch";
    case Viewer::CloseEarly: return "close-early";
    case Viewer::Player: return "player";
    }
    // Reached only by a value outside the enum.
    return "watch";
}

}  // namespace sdk::ads
